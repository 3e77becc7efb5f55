#include "core/extensions/exceptions.h"
#include "engine/animation/animator.h"
#include "engine/ui/selectable.h"
#include "ui/popups/popups_config.h"

#include <functional>

#include "popup_fixture.h"

using namespace Engine;
using namespace PopupTests;
using Core::UI::Popups::PopupBackground;
using Core::UI::Popups::PopupsConfig;
using Core::UI::Screens::Base::BaseScreen;
using Keelhart::Modules::Extensions::Exceptions::NullReferenceError;
using Keelhart::UI::Popups::Abstract::Popup;

TEST_F(PopupTest, OpensByTypeAndByNameUnderTheScreenWithABackground)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
    WritePopup("Second", "Tests.Popups.OtherPopup", TransformRootJson());
    WritePopup("Third", "Tests.Popups.OtherPopup", TransformRootJson());
    WriteConfig({"", "First", "Second", "Third"});
    std::vector<Popup*> raised;
    subscriptions.push_back(BaseScreen::PopupOpened.Subscribe([&](Popup* popup) { raised.push_back(popup); }));

    struct Case {
        const char* what;
        std::function<TestPopup*()> open;
        const char* expected;
    };
    const Case cases[] = {
        {"by type, the first entry that is one", [&] { return screen->OpenPopup<TestPopup>(); }, "First"},
        {"by type, a derived kind", [&] { return screen->OpenPopup<OtherPopup>(); }, "Second"},
        {"by name", [&] { return screen->OpenPopup<TestPopup>("Third"); }, "Third"},
        {"from the template",
         [&] { return screen->OpenPopup<TestPopup>(Resources::Load<Template>("Templates/Popups/Second")); }, "Second"},
    };
    std::vector<std::string> expectedChildren;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPopup* popup = c.open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetSceneObject().GetName(), c.expected);
        EXPECT_EQ(popup->GetParentScreen(), screen);
        ASSERT_NE(popup->GetBackground(), nullptr);
        EXPECT_EQ(BaseScreen::CurrentBackground(), popup->GetBackground());
        expectedChildren.push_back("PopupBackground");
        expectedChildren.push_back(c.expected);
        EXPECT_EQ(Children(), expectedChildren) << "the background goes first, under the popup";
        ASSERT_FALSE(screen->CurrentPopupsP.empty());
        EXPECT_EQ(screen->CurrentPopupsP.back().Get(), popup);
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), popup);
    }
    EXPECT_EQ(screen->CurrentPopupsP.size(), 4u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupTest, AFailedOpenLeavesNothingOnTheScreen)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
    WriteAsset("Templates/Popups/Plain", R"({"$type": "Engine.Template", "root": {"name": "Plain"}})");
    WriteConfig({"First"});
    struct Case {
        const char* what;
        std::function<void()> open;
        std::string message;
    };
    const Case cases[] = {
        {"a type not in the config", [&] { screen->OpenPopup<OtherPopup>(); },
         "Popup With Type Tests.Popups.OtherPopup not exist in config"},
        {"a name not in the config", [&] { screen->OpenPopup<TestPopup>("first"); },
         "Popup With Name first not exist in config"},
        {"a name of another kind", [&] { screen->OpenPopup<OtherPopup>("First"); },
         "Popup With Name First is not a Tests.Popups.OtherPopup"},
        {"a template without the kind",
         [&] { screen->OpenPopup<TestPopup>(Resources::Load<Template>("Templates/Popups/Plain")); },
         "The popup template has no Tests.Popups.TestPopup on its root"},
        {"no template", [&] { screen->OpenPopup<TestPopup>(static_cast<Template*>(nullptr)); },
         "The popup template is missing or empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.open();
            ADD_FAILURE() << "no error";
        } catch (const NullReferenceError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        Step();
        EXPECT_TRUE(Children().empty());
        EXPECT_TRUE(screen->CurrentPopupsP.empty());
        EXPECT_EQ(BaseScreen::CurrentBackground(), nullptr);
    }
}

TEST_F(PopupTest, TheOpenerSeesThePopupAfterItsAwakeAndBeforeItsStart)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson(), R"(, {"$type": "Engine.Animator"})");
    WriteConfig({"First"});
    int opened = 0;
    TestPopup* popup = screen->OpenPopup<TestPopup>([&](TestPopup* p) {
        journal.push_back("onOpened");
        p->Callbacks.Opened.AddListener([&] { ++opened; });
    });
    EXPECT_EQ(popup->GetComponent<Animator>()->speed, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake First", "onOpened"}));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"awake First", "onOpened", "start First"}));
    EXPECT_EQ(opened, 1) << "an instant root opens within the start step";
    EXPECT_TRUE(popup->GetSceneObject().ChildAt(0).IsActiveSelf()) << "the body was shown";

    TestPopup* fast = screen->OpenPopup<TestPopup>(nullptr, nullptr, false, true);
    EXPECT_EQ(fast->GetComponent<Animator>()->speed, 100.0f);
}

TEST_F(PopupTest, CloseRunsOnceWithOneClickAndDestroysThePopupAndItsBackground)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
    WriteConfig({"First"});
    int closedByDefault = 0, closed = 0;
    TestPopup* popup = screen->OpenPopup<TestPopup>(nullptr, [&] { ++closedByDefault; });
    popup->Callbacks.Closed.AddListener([&] { ++closed; });
    Ref<Popup> ref(popup);
    Step();
    popup->Close();
    popup->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closedByDefault, 1);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Children().empty()) << "the shipped background leaves with its popup";
    ASSERT_EQ(screen->CurrentPopupsP.size(), 1u) << "the stack keeps the closed entry";
    EXPECT_FALSE(screen->CurrentPopupsP.back());
    EXPECT_EQ(Errors(), 0);
}
