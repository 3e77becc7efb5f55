// sound_factory.h: how the sound system makes its sound objects.
//
// SoundFactory copies the template into the active scene; SoundPool is declared but not made:
// its Create throws std::logic_error.
#pragma once

namespace Engine {
class Template;
}

namespace Keelhart::Modules::Sound::Runtime::Core {
class SoundFx;
}

namespace Keelhart::Modules::Sound::Runtime::Core::Factory {

class ISoundFactory {
public:
    virtual ~ISoundFactory() = default;
    /// A new sound object from `soundTemplate`; null (logged) when the template has no SoundFx.
    virtual SoundFx* Create(Engine::Template& soundTemplate) = 0;
};

class SoundFactory final : public ISoundFactory {
public:
    SoundFx* Create(Engine::Template& soundTemplate) override;
};

class SoundPool final : public ISoundFactory {
public:
    SoundFx* Create(Engine::Template& soundTemplate) override;
};

} // namespace Keelhart::Modules::Sound::Runtime::Core::Factory
