/*
 * Carries out the three choices of the consent popup: read the terms, accept them or quit.
 * Acceptance is kept as a saved int, which EulaAcceptedCondition reads with a default of 0, so a
 * player who has never accepted counts as not consenting.
 */
#include "ui/popups/game/license_popup.h"

#include "engine/application.h"
#include "engine/platform/open_address.h"
#include "engine/types/type_registry.h"
#include "services/save/save_manager.h"
#include "services/sound/sound_player.h"

namespace Core::UI::Popups::DifferentPopups {

namespace {
using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;
} // namespace

void LicensePopup::OpenURL()
{
    SoundPlayer::PlaySoundFx("Click");
    Engine::Platform::OpenAddress(URL);
}

void LicensePopup::Accept()
{
    SoundPlayer::PlaySoundFx("Click");
    // The condition spells this key as its own literal, so both must change together.
    Keelhart::Modules::Saving::Runtime::SaveManager::Save<int>(LicenseAcceptKey, 1);
    Close();
}

void LicensePopup::Exit()
{
    Engine::Application::Quit();
}

void LicensePopup::Bind(Engine::TypeBuilder<LicensePopup>& type)
{
    type.Field("URL", &LicensePopup::URL)
        .Method("OpenURL", &LicensePopup::OpenURL)
        .Method("Accept", &LicensePopup::Accept)
        .Method("Exit", &LicensePopup::Exit);
}

} // namespace Core::UI::Popups::DifferentPopups
