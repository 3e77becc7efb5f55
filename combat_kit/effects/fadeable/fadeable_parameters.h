// fadeable_parameters.h: how far and how fast a renderer fades when it stands in the way.
#pragma once

#include "engine/types/type_registry.h"

namespace Misc::Fadeable {

class FadeableParameters {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }
    /// Alpha of a faded renderer.
    float Alpha() const { return _alpha; }
    /// Seconds.
    float FadeInDuration() const { return _fadeInDuration; }
    float FadeOutDuration() const { return _fadeOutDuration; }

    static void Bind(::Engine::TypeBuilder<FadeableParameters>& type);

private:
    bool _enabled = true;
    float _alpha = 0.2f;
    float _fadeInDuration = 1.0f;
    float _fadeOutDuration = 1.0f;
};

} // namespace Misc::Fadeable
