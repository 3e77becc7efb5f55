/*
 * Drives a screen through opening, stacking and closing popups built from small templates that
 * each test writes itself. A test writes the templates, then a config that names them, and then
 * opens popups by type, by name or from a template. Awake and the opener's callback run inside the
 * open call, while start and the show come with the next step. A close hides the popup first and
 * destroys it in a later step, together with its background. The journal, the current background
 * and the screen instance are shared statics, so their state carries over from one popup to the
 * next.
 */
#include "core/extensions/exceptions.h"
#include "engine/animation/animator.h"
#include "engine/ui/selectable.h"
#include "ui/popups/popups_config.h"

#include <functional>

#include "popup_fixture.h"
#include "support/sound_recorder.h"

using namespace Engine;
using namespace PopupTests;
using Core::UI::Popups::PopupBackground;
using Core::UI::Popups::PopupsConfig;
using Core::UI::Screens::Base::BaseScreen;
using Keelhart::Modules::Extensions::Exceptions::NullReferenceError;
using Keelhart::UI::Popups::Abstract::Popup;

// Covers the ways to name a popup and, with each, what the screen keeps: the parent screen, a
// background of its own, the top of the stack and the raised event.
TEST_F(PopupTest, OpensByTypeAndByNameUnderTheScreenWithABackground)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
    WritePopup("Second", "Tests.Popups.OtherPopup", TransformRootJson());
    WritePopup("Third", "Tests.Popups.OtherPopup", TransformRootJson());
    // The empty name becomes a null entry that the search has to pass over. OtherPopup derives
    // from TestPopup, so a search for TestPopup matches all three templates and the order decides:
    // First. A search for OtherPopup passes First and stops at Second.
    WriteConfig({"", "First", "Second", "Third"});
    std::vector<Popup*> raised;
    subscriptions.push_back(BaseScreen::PopupOpened.Subscribe([&](Popup* popup) { raised.push_back(popup); }));

    // The return type is the base, so opens of both kinds fit in one table.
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
    // Nothing is closed between the cases, so the list grows by a background and a popup each
    // time, up to eight names.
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

// The same screen serves all cases, so anything a failed open left behind would show in that
// case's checks.
TEST_F(PopupTest, AFailedOpenLeavesNothingOnTheScreen)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
    // A template whose root has no popup component. It stays out of the config and is loaded
    // directly, so the failure comes from the template and not from the lookup.
    WriteAsset("Templates/Popups/Plain", R"({"$type": "Engine.Template", "root": {"name": "Plain"}})");
    WriteConfig({"First"});
    struct Case {
        const char* what;
        std::function<void()> open;
        std::string message;
    };
    // Messages are compared in full. The name "first" fails against "First" because names are case
    // sensitive. In the last case the cast selects the overload that takes a template, since a
    // bare nullptr also fits the callback parameter.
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
            // Reached only when the open did not throw, since the exception skips this line.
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

// This order lets an opener set up a popup safely: its components are awake when the callback
// runs, and a listener added there is in place before Opened is raised during start.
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

    // The last argument asks for a fast popup, which raises the animator's speed from 1 to 100.
    // The two null arguments stand for the opener's and the closing callbacks, which may be left
    // out.
    TestPopup* fast = screen->OpenPopup<TestPopup>(nullptr, nullptr, false, true);
    EXPECT_EQ(fast->GetComponent<Animator>()->speed, 100.0f);
}

TEST_F(PopupTest, CloseRunsOnceWithOneClickAndDestroysThePopupAndItsBackground)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
    WriteConfig({"First"});
    SoundRecorder sounds(world);
    int closedByDefault = 0, closed = 0;
    TestPopup* popup = screen->OpenPopup<TestPopup>(nullptr, [&] { ++closedByDefault; });
    popup->Callbacks.Closed.AddListener([&] { ++closed; });
    Ref<Popup> ref(popup);
    Step();
    // With a transform root the hide is instant, so the click and both callbacks have already
    // happened when Close returns and no step is needed before the checks. The second call must
    // add nothing to any of the counts. Destruction waits for the next Step.
    popup->Close();
    popup->Close();
    EXPECT_EQ(sounds.Played(), "Click");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closedByDefault, 1);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Children().empty()) << "the shipped background leaves with its popup";
    ASSERT_EQ(screen->CurrentPopupsP.size(), 1u) << "the stack keeps the closed entry";
    EXPECT_FALSE(screen->CurrentPopupsP.back());
    EXPECT_EQ(Errors(), 0);
}

// Closing follows the background that was pressed and not the position in the stack: the middle
// popup closes while the ones below and above it stay.
TEST_F(PopupTest, PopupsStackEachOverItsOwnBackgroundWhoseButtonClosesIt)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
    WriteConfig({"First"});
    TestPopup* lower = screen->OpenPopup<TestPopup>();
    TestPopup* upper = screen->OpenPopup<TestPopup>();
    // The third argument leaves this popup's background button unbound, so pressing it does
    // nothing, although the popup is on top.
    TestPopup* unbound = screen->OpenPopup<TestPopup>(nullptr, nullptr, true);
    Step();
    ASSERT_EQ(screen->CurrentPopupsP.size(), 3u);
    EXPECT_EQ(screen->CurrentPopupsP[0].Get(), lower);
    EXPECT_EQ(screen->CurrentPopupsP[2].Get(), unbound);
    EXPECT_EQ(Children(), (std::vector<std::string>{"PopupBackground", "First", "PopupBackground", "First",
                                                    "PopupBackground", "First"}));
    EXPECT_EQ(BaseScreen::CurrentBackground(), unbound->GetBackground());

    unbound->GetBackground()->Button->Press();
    EXPECT_FALSE(unbound->IsClosed()) << "skipBlackButton leaves the background's button unbound";
    upper->GetBackground()->Button->Press();
    EXPECT_TRUE(upper->IsClosed());
    EXPECT_FALSE(lower->IsClosed());
    Step();
    // The middle pair is gone; the pairs left belong to lower and unbound.
    EXPECT_EQ(Children(), (std::vector<std::string>{"PopupBackground", "First", "PopupBackground", "First"}));

    // The closed middle popup still has its entry, so the stack goes from 3 to 2 here. The entry
    // dropped is the one for unbound, whose popup stays open.
    screen->ClosePopup();
    EXPECT_EQ(screen->CurrentPopupsP.size(), 2u) << "ClosePopup only drops the top entry";
    EXPECT_FALSE(unbound->IsClosed());
}

TEST_F(PopupTest, ACloseDuringTheShowRunsWhenTheShowEnds)
{
    WritePopup("Faded", "Tests.Popups.TestPopup", FadeRootJson());
    WriteConfig({"Faded"});
    std::vector<std::string> events;
    TestPopup* popup = screen->OpenPopup<TestPopup>(nullptr, [&] { events.push_back("closed by default"); });
    popup->Callbacks.Opened.AddListener([&] { events.push_back("opened"); });
    Ref<Popup> ref(popup);
    auto& body = *popup->GetSceneObject().ChildAt(0).GetComponent<CanvasGroup>();
    // Three frames are enough to start the fade in but not to finish it, which the two ASSERTs
    // confirm before the close is requested.
    Step(3);
    ASSERT_TRUE(popup->IsShowing());
    ASSERT_GT(body.GetAlpha(), 0.0f);
    // The request is remembered, not dropped or carried out at once. When the show ends, Opened is
    // raised first and the hide starts right after, so listeners still see opened before closed.
    popup->Close();
    EXPECT_TRUE(events.empty()) << "nothing closes while the fade in runs";
    StepSeconds(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_FALSE(popup->IsShowing());
    // An alpha below 1 just after the show has ended means that the fade out is already running
    // without a second Close call.
    EXPECT_LT(body.GetAlpha(), 1.0f) << "the hide began when the show ended";
    StepSeconds(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed by default"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Children().empty());
}

TEST_F(PopupTest, APopupClosesWhateverStateItsRootIsIn)
{
    // Each popup is opened, closed at the given moment, and must be gone a second later.
    WritePopup("Faded", "Tests.Popups.TestPopup", FadeRootJson());
    // A JSON null as the root leaves the popup without a root provider. It must still open and
    // close, with an error logged.
    WritePopup("Bare", "Tests.Popups.TestPopup", "null");
    // The root here is the child that is active from the start, unlike Body, so there is nothing
    // to show.
    WritePopup(
        "Shown", "Tests.Popups.TestPopup",
        R"({"$type": "Halvek.Toolkit.RootProviders.Runtime.DifferentTypes.TransformRoot", "_root": {"$ref": 5}})");
    WriteConfig({"Faded", "Bare", "Shown"});
    struct Case {
        const char* name;
        int framesBeforeClose;
        bool opened;
    };
    // Opened is raised only if a show really took place or there was no root to show, whereas
    // Closed is raised once in each case.
    const Case cases[] = {
        {"Faded", 0, false}, // closed before its start step: the root was never shown
        {"Faded", 30, true}, // closed once shown: faded out
        {"Bare", 1, true},   // no root provider
        {"Shown", 1, false}, // the root was active already: nothing shown, Opened not invoked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.framesBeforeClose) + " frames");
        journal.clear();
        int opened = 0, closed = 0;
        TestPopup* popup = screen->OpenPopup<TestPopup>(c.name, [&](TestPopup* p) {
            p->Callbacks.Opened.AddListener([&] { ++opened; });
            p->Callbacks.Closed.AddListener([&] { ++closed; });
        });
        Ref<Popup> ref(popup);
        // With 0 frames the close comes before the popup has started, so OnStart never runs and
        // the journal holds only the awake entry; otherwise it holds awake and start.
        Step(c.framesBeforeClose);
        popup->Close();
        StepSeconds(1.0);
        EXPECT_FALSE(ref);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(opened, c.opened ? 1 : 0);
        EXPECT_EQ(journal.size(), c.framesBeforeClose > 0 ? 2u : 1u) << "OnStart runs once the popup starts";
    }
    EXPECT_TRUE(Children().empty());
    // The log covers all four cases together: only Bare lacks a root, and it reports that once for
    // its whole life, not once for the show and again for the hide.
    EXPECT_EQ(log.Count(LogLevel::Error, "root provider equal null"), 1);
}

// WritePopup lists "Next" as the only close callback of its templates, so "Nope" and "Back" are
// unknown names. An unknown name is logged as an error but still passed on to listeners, and no
// transition closes the popup by itself.
TEST_F(PopupTest, AnInternalCloseSkipsClosedByDefaultAndTransitionsAreOnlyReported)
{
    WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
    WriteConfig({"First"});
    int closedByDefault = 0;
    TestPopup* popup = screen->OpenPopup<TestPopup>(nullptr, [&] { ++closedByDefault; });
    Step();
    popup->CloseWithTransition("Nope"); // nobody listens: only the error
    std::vector<std::string> transitions;
    auto subscription = popup->Callbacks.ClosedByCondition.Subscribe([&](std::string t) { transitions.push_back(t); });
    popup->CloseWithTransition("Next");
    popup->CloseWithTransition("Back");
    EXPECT_EQ(transitions, (std::vector<std::string>{"Next", "Back"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "Nope not found in the popup"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Back not found in the popup"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Next not found"), 0);
    EXPECT_FALSE(popup->IsClosed());

    Ref<Popup> ref(popup);
    // A muted close still destroys the popup in the next step but leaves out the callback given
    // when it was opened.
    popup->CloseMute(true);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(closedByDefault, 0);
}

// The newest screen takes over as the instance. Destroying it leaves no instance at all: the first
// screen still exists but does not get its place back. Instance then returns null, while
// RequireInstance throws.
TEST_F(PopupTest, TheScreenInstanceIsTheLastScreenCreated)
{
    EXPECT_EQ(BaseScreen::Instance(), screen);
    auto& second = SceneObject::Create("Second Screen").AddComponent<BaseScreen>();
    EXPECT_EQ(&BaseScreen::RequireInstance(), &second);
    // Destroyed immediately rather than queued, so the instance can be checked without a step in
    // between.
    DestroyImmediate(&second.GetSceneObject());
    EXPECT_EQ(BaseScreen::Instance(), nullptr);
    try {
        BaseScreen::RequireInstance();
        ADD_FAILURE() << "no error";
    } catch (const NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "[Core.UI.Screens.Base.BaseScreen] Instance not found!");
    }
}
