// The game's popup flow graph (UI/PopupsGraph) run with small stand-in popups at the template
// paths it names (the test's resource folder is searched before the game's assets).
#include "services/events/event_manager.h"
#include "services/save/save_manager.h"
#include "ui/graph/popup_nodes.h"
#include "ui/graph/ui_graph_executor.h"

#include "../popups/popup_fixture.h"

using namespace Core::UI::Popups::Graph;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::UI::Popups::Abstract::Popup;

namespace {

// Checks the order in which the game's graph shows its popups, not the popups themselves: the
// executor loads UI/PopupsGraph, while the templates it names resolve to plain test popups.
class PopupsGraphAssetTest : public PopupTests::PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        // Template names have to match the paths in the graph asset. They are written and listed
        // in the config before a test creates the flow.
        for (const char* name : {"LicensePopup", "TutorialPopup", "PausePopup"})
            WritePopup(name, "Tests.Popups.TestPopup", TransformRootJson());
        WriteConfig({"LicensePopup", "TutorialPopup", "PausePopup"});
        WriteAsset("Templates/PopupsFlow", R"({"$type": "Engine.Template", "root": {"name": "Popups Flow",
            "components": [{"$type": "Core.UI.Popups.Graph.UIGraphExecutor", "UIGraph": {"$asset": "UI/PopupsGraph"}}]}})");
    }

    /// Closes the top popup called `name` and lets its close finish.
    void CloseOpen(const std::string& name)
    {
        // Goes from the last child down, so with several matches the topmost one closes, and only
        // that one. If nothing matches, it just steps the frames.
        for (size_t i = parent->ChildCount(); i-- > 0;) {
            Engine::SceneObject& child = parent->ChildAt(i);
            if (child.GetName() == name && !child.IsDestroyQueued()) {
                child.GetComponent<Popup>()->Close();
                break;
            }
        }
        Step(3);
    }
};

} // namespace

TEST_F(PopupsGraphAssetTest, TermsThenTutorialOnAFreshInstallTermsSkippedOnceAcceptedPauseOnRequest)
{
    // The fresh round has to come first: it relies on no acceptance being saved, and nothing in
    // this test deletes the key.
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "fresh install");
        if (accepted) SaveManager::Save<int>("LicenseAccept", 1);
        Engine::SceneObject* flow = Engine::Resources::Load<Engine::Template>("Templates/PopupsFlow")->Instantiate();
        ASSERT_NE(flow, nullptr);
        Step();
        if (!accepted) {
            EXPECT_EQ(Children(), (std::vector<std::string>{"PopupBackground", "LicensePopup"}));
            CloseOpen("LicensePopup");
        }
        EXPECT_EQ(Children(), (std::vector<std::string>{"PopupBackground", "TutorialPopup"}));

        // The pause popup opens within the call and lies over the tutorial with a background of
        // its own, so the parent holds four children.
        EventManager::Invoke("OpenPausePopup");
        EXPECT_EQ(Children(),
                  (std::vector<std::string>{"PopupBackground", "TutorialPopup", "PopupBackground", "PausePopup"}));
        CloseOpen("PausePopup");
        CloseOpen("TutorialPopup");
        EXPECT_EQ(Children(), std::vector<std::string>{});
        // The next round creates its own executor, so this one is destroyed and given a frame to
        // go first.
        Engine::Destroy(flow);
        Step();
    }
    EXPECT_EQ(Errors(), 0);
}
