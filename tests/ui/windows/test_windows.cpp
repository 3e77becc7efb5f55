/*
 * Checks that windows are opened by name, that their buttons act and click, and that UI events
 * reach only matching listeners. Windows are registered in a controller's list, and opening one
 * shows its body and passes the window to a callback. The event system is reached through static
 * calls, where the type argument and the name together form the key.
 */
#include "ui/windows/ui_event_system.h"
#include "ui/windows/windows.h"

#include "support/game_test.h"
#include "support/sound_recorder.h"

using namespace Engine;
using Core::UI::WInWindow;
using Keelhart::UI::Windows::FailWindow;

namespace {

class WindowsTest : public GameTest {
protected:
    // The body is a separate object that starts hidden, so the window component stays on an active
    // object while only its body is shown and hidden. The object's name is what OpenWindow later
    // looks for.
    template <class W> W& AddWindow(WindowController& controller, const std::string& name)
    {
        SceneObject& object = SceneObject::Create(name);
        W& window = object.AddComponent<W>();
        SceneObject& body = SceneObject::Create(name + " body");
        body.SetActive(false);
        window.body = Ref<SceneObject>(&body);
        controller.windows.emplace_back(&window);
        return window;
    }
};

// Has a value spelled like a string key, so the event test can compare keys made from either.
enum class Screen { Shop = 0 };

} // namespace

TEST_F(WindowsTest, OpenWindowShowsTheNamedWindowAndHandsItOverAsTheAskedType)
{
    WindowController& controller = SceneObject::Create("Windows").AddComponent<WindowController>();
    EXPECT_EQ(WindowController::Instance(), &controller);
    FailWindow& fail = AddWindow<FailWindow>(controller, "Fail");
    WInWindow& win = AddWindow<WInWindow>(controller, "Win");

    std::vector<WindowObject*> opened;
    int closed = 0;
    controller.OpenWindow<FailWindow>(
        "Fail", [&](FailWindow* w) { opened.push_back(w); }, [&] { ++closed; });
    // The window found is a WInWindow, not the FailWindow asked for. It is still shown, but the
    // callback receives null, so callers must check the pointer.
    controller.OpenWindow<FailWindow>(
        "Win", [&](FailWindow* w) { opened.push_back(w); }, nullptr);
    EXPECT_EQ(opened, (std::vector<WindowObject*>{&fail, nullptr}));
    EXPECT_TRUE(fail.body->IsActiveSelf());
    EXPECT_TRUE(win.body->IsActiveSelf());

    win.Deactivate(); // opened without a close callback: only hides
    EXPECT_FALSE(win.body->IsActiveSelf());
    fail.Deactivate();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(fail.body->IsActiveSelf());

    // An unknown name with null callbacks must end in a warning and nothing else.
    controller.OpenWindow<WindowObject>("Shop", nullptr, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no window is named 'Shop'"), 1);
}

TEST_F(WindowsTest, WindowButtonsClickAndClose)
{
    SoundRecorder sounds(world);
    WindowController& controller = SceneObject::Create("Windows").AddComponent<WindowController>();
    SceneObject& label = SceneObject::Create("stage");
    TextLabel& stage = label.AddComponent<TextLabel>();
    SceneObject& failObject = SceneObject::Create("Fail");
    // The object is kept inactive while the label is assigned, because the window writes the level
    // text when it becomes active.
    failObject.SetActive(false);
    FailWindow& fail = failObject.AddComponent<FailWindow>();
    fail._stage = Ref<TextLabel>(&stage);
    failObject.SetActive(true);
    EXPECT_EQ(stage.GetText(), "Level: 0");
    WInWindow& win = AddWindow<WInWindow>(controller, "Win");

    std::vector<std::function<void()>> buttons{[&] { fail.RestartLevel(); }, [&] { win.RestartLevel(); },
                                               [&] { win.NextLevel(); }};
    for (auto& press : buttons) {
        // The body is shown again before each press, so its being hidden after the loop is the
        // work of the last press, NextLevel.
        win.body->SetActive(true);
        press();
        EXPECT_EQ(sounds.Played(), "Click");
    }
    EXPECT_FALSE(win.body->IsActiveSelf());
    fail.WatchADAndContinue();
    win.DoubleReward();
    // The two calls together log the message once as an error and once as information; which call
    // gives which is not checked.
    EXPECT_EQ(log.Count(LogLevel::Error, "Invoke ADS"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Invoke ADS"), 1);
}

TEST_F(WindowsTest, UiEventsMeetOnlyForTheSameTypeAndKey)
{
    std::vector<std::string> heard;
    Delegate<int> onInt([&](int value) { heard.push_back("int " + std::to_string(value)); });
    UIEventSystem::AddEvent<int>("Score", onInt);
    UIEventSystem::AddEvent<float>("Score", Delegate<float>([&](float) { heard.push_back("float"); }));
    // Shares the key of the first listener but takes a list. An int payload must pass it by, and a
    // vector payload must reach it alone.
    UIEventSystem::AddEvent<int>("Score", Delegate<const std::vector<int>&>([&](const std::vector<int>& values) {
                                     heard.push_back("ints " + std::to_string(values.size()));
                                 }));

    UIEventSystem::InvokeEvent<int>("Score", 5);
    UIEventSystem::InvokeEvent<int>("Score", std::vector<int>{1, 2, 3});
    // No listener has this name, so the call has no effect.
    UIEventSystem::InvokeEvent<int>("Other", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"int 5", "ints 3"}));
    EXPECT_NE(UIEventSystem::Key<int>("Score"), UIEventSystem::Key<float>("Score"));
    EXPECT_EQ(UIEventSystem::Key<int>("Score").rfind("UIVM_SWITCHER_", 0), 0u);

    // Removal takes the same delegate that was added. The int listener falls silent, while the
    // float one under the same name stays.
    UIEventSystem::RemoveEvent<int>("Score", onInt);
    heard.clear();
    UIEventSystem::InvokeEvent<int>("Score", 6);
    UIEventSystem::InvokeEvent<float>("Score", 1.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"float"});

    // Once the enum value is registered under the name "Shop", its key equals the one made from
    // that string.
    TypeRegistry::Main().Enum<Screen>("Tests.Screen").Value("Shop", Screen::Shop);
    EXPECT_EQ(UIEventSystem::Key<int>(Screen::Shop), UIEventSystem::Key<int>("Shop"));
}
