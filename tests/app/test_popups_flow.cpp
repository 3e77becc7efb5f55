// The game scene's popup flow with the real popups: the terms on a fresh install, then the
// tutorial; once the terms are accepted the next start shows the tutorial alone.
#include "services/save/save_manager.h"
#include "ui/popups/game/license_popup.h"
#include "ui/popups/game/tutorial_popup.h"
#include "ui/screens/base_screen.h"

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using Core::UI::Popups::DifferentPopups::LicensePopup;
using Core::UI::Screens::Base::BaseScreen;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::UI::Popups::Abstract::Popup;

namespace {

class PopupsFlowTest : public GameTest {
protected:
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }

    /// The type names of the screen's open popups, oldest first.
    static std::vector<std::string> OpenPopups()
    {
        std::vector<std::string> names;
        for (const Ref<Popup>& popup : BaseScreen::Instance()->GetCurrentPopups())
            if (popup && !popup->IsClosed()) names.emplace_back(popup->GetTypeName());
        return names;
    }
    template <class T> static T* Top()
    {
        const auto& popups = BaseScreen::Instance()->GetCurrentPopups();
        return popups.empty() ? nullptr : dynamic_cast<T*>(popups.back().Get());
    }
};

} // namespace

TEST_F(PopupsFlowTest, TermsThenTutorialOnAFreshInstallAndTheTutorialAloneOnceAccepted)
{
    Tidewall::RegisterGame(world);
    world.Boot();
    SceneManager::LoadScene("Game");
    Step();
    ASSERT_NE(BaseScreen::Instance(), nullptr);
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"StartGamePopup", "LicensePopup"}));

    StepSeconds(1.0);
    ASSERT_NE(Top<LicensePopup>(), nullptr);
    Top<LicensePopup>()->Accept();
    StepSeconds(1.0);
    EXPECT_EQ(SaveManager::Load<int>("LicenseAccept", 0), 1);
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"StartGamePopup", "TutorialPopup"}));

    SceneManager::LoadScene("Game"); // the next start of the game scene
    Step(2);
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"StartGamePopup", "TutorialPopup"}));
    EXPECT_EQ(Errors(), 0);
}
