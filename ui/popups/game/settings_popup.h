// settings_popup.h: the build version and the sound and music switches.
//
// - Created: "Build version: " + the application's version; the bundle version's object is hidden.
// - Started: each switch shows its saved state ("SoundState", "MusicState"; ints, 1 unless saved 0).
// - SetSound / SetMusic (the switches' value calls): "Click", then the switch's state is saved (1 on,
//   0 off) and handed to the sound module, so the switch really mutes sound effects or music.
// - Missing switches are skipped.
// Sections: SettingsPopup
#pragma once

#include "ui/popups/popup.h"

#include <string_view>

namespace Engine {
class TextLabel;
class Toggle;
} // namespace Engine

namespace Core::UI::Popups {

class SettingsPopup final : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(SettingsPopup, Keelhart::UI::Popups::Abstract::Popup)
public:
    static constexpr std::string_view BuildVersionPrefix = "Build version: ";
    static constexpr std::string_view BundleVersionPrefix = "Bundle version: ";
    static constexpr std::string_view SoundStateKey = "SoundState";
    static constexpr std::string_view MusicStateKey = "MusicState";

    void UpdateVersions();
    void UpdateSound();
    void UpdateMusic();
    /// The argument is not used: the switch's own state is saved.
    void SetSound(bool value);
    void SetMusic(bool value);
    /// Reads the score text; no effect.
    void UpdateScore() {}

    static void Bind(Engine::TypeBuilder<SettingsPopup>& type);

    Engine::Ref<Engine::Toggle> _soundToggle;
    Engine::Ref<Engine::Toggle> _musicToggle;
    Engine::Ref<Engine::TextLabel> _scoreText;
    Engine::Ref<Engine::TextLabel> _buildVersionText;
    Engine::Ref<Engine::TextLabel> _bundleVersionText;

protected:
    void OnAwake() override { UpdateVersions(); }
    void OnStart() override;
};

} // namespace Core::UI::Popups
