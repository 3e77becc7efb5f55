// game_popups_fixture.h: the game screen on a portrait canvas with the shipped popup templates, and
// a journal of the run events the popups raise.
//
//   EventManager::Invoke(PopupsEnum::OpenLosePopup);  auto* lose = Open<LosePopup>();
//   Tap({540, 100});                                   // the background, below the panel
//   EXPECT_EQ(events, (Journal{"Restart"}));
#pragma once

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/sdk/peltra_sdk_events.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "ui/popups/game/game_screen.h"

#include <string>
#include <vector>

#include "support/game_test.h"

namespace GamePopupTests {

using Journal = std::vector<std::string>;

class GamePopupsTest : public GameTest {
protected:
    Keelhart::UI::Screens::GameScreen* screen = nullptr;
    Engine::SceneObject* parent = nullptr;
    Journal events;
    EventSystem::Runtime::Core::Dispose::EventDisposal disposal;

    void SetUp() override
    {
        GameTest::SetUp();
        using EventSystem::Runtime::Core::Managers::EventManager;
        using Keelhart::Tidewall::Runtime::Creative::CreativeEvents;
        using Keelhart::Tidewall::Runtime::PeltraSDKUtils::PeltraSDKEvents;
        using Keelhart::Tidewall::Runtime::PeltraSDKUtils::RewardRequest;
        Record(MainEnumEvent::NextLevel, "NextLevel");
        Record(MainEnumEvent::Restart, "Restart");
        Record(MainEnumEvent::Pause, "Pause");
        Record(GameStatesEM::StartGame, "StartGame");
        Record(CreativeEvents::HandClick, "HandClick");
        EventManager::Add<RewardRequest>(PeltraSDKEvents::AdsShowReward,
                                         Engine::Delegate<RewardRequest>([this](RewardRequest request) {
                                             events.push_back("AdsShowReward " + Engine::EnumName(request.Type));
                                         }))
            .AddTo(disposal);

        Engine::SceneObject& canvas = Engine::SceneObject::Create("Screen");
        canvas.AddComponent<Engine::CanvasScaler>();
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& popups = Engine::SceneObject::Create("Popups");
        popups.GetTransform().SetParent(&canvas.GetTransform());
        auto& rect = popups.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        parent = &popups;
        screen = &canvas.AddComponent<Keelhart::UI::Screens::GameScreen>();
        screen->popupsParentToScale = &rect;
    }
    void TearDown() override
    {
        disposal.Dispose();
        GameTest::TearDown();
    }

    template <class E> void Record(E key, std::string name)
    {
        EventSystem::Runtime::Core::Managers::EventManager::Add(
            key, Engine::Delegate<>([this, name = std::move(name)] { events.push_back(name); }))
            .AddTo(disposal);
    }

    /// The newest live popup of kind T under the screen, or null.
    template <class T> T* Open() const
    {
        for (size_t i = parent->ChildCount(); i-- > 0;)
            if (!parent->ChildAt(i).IsDestroyQueued())
                if (T* popup = parent->ChildAt(i).GetComponent<T>()) return popup;
        return nullptr;
    }

    /// A press and a release at a screen point (pixels; the screen is 1080 x 1920).
    void Tap(Engine::Vector2 point)
    {
        auto& ui = Engine::UiSystem::Of(world);
        ui.SetPointer({point, true, false, true});
        Step();
        ui.SetPointer({point, false, true, false});
        Step();
    }
    /// The screen point of a child of a popup (its rect's centre).
    static Engine::Vector2 PointOf(Engine::SceneObject& root, const std::string& path)
    {
        Engine::Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        if (found == nullptr) return {};
        Engine::Vector3 corners[4];
        found->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
};

} // namespace GamePopupTests
