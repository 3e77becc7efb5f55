// license_popup.h: the terms-of-use consent.
//
// - OpenURL: "Click", then URL in the system's browser, only when it is an http or https address
//   (Engine::Platform::OpenAddress: no shell, anything else is refused with a warning).
// - Accept: "Click", "LicenseAccept" = 1, close. Exit: quits the application.
// Sections: LicensePopup
#pragma once

#include "ui/popups/popup.h"

#include <string>
#include <string_view>

namespace Core::UI::Popups::DifferentPopups {

class LicensePopup final : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(LicensePopup, Keelhart::UI::Popups::Abstract::Popup)
public:
    static constexpr std::string_view LicenseAcceptKey = "LicenseAccept";

    void OpenURL();
    void Accept();
    void Exit();

    static void Bind(Engine::TypeBuilder<LicensePopup>& type);

    /// The address of the terms of use (designer-set).
    std::string URL;

protected:
    void OnAwake() override {}
    void OnStart() override {}
};

} // namespace Core::UI::Popups::DifferentPopups
