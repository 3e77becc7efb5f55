// popup_fixture.h: a screen on a canvas and small popup templates written to the test's resources.
//
//   WritePopup("First", "Tests.Popups.TestPopup", TransformRootJson());
//   WriteConfig({"First", "Second"});
//   auto* popup = screen->OpenPopup<TestPopup>();
// - TestPopup records its calls (awake, start, the opener's onOpened) in one shared journal.
#pragma once

#include "engine/resources/resources.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_background.h"
#include "ui/screens/base_screen.h"

#include <string>
#include <vector>

#include "support/game_test.h"

namespace PopupTests {

inline std::vector<std::string> journal;

class TestPopup : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(TestPopup, Keelhart::UI::Popups::Abstract::Popup)
protected:
    void OnAwake() override { journal.push_back("awake " + GetSceneObject().GetName()); }
    void OnStart() override { journal.push_back("start " + GetSceneObject().GetName()); }
};

class OtherPopup final : public TestPopup {
    ENG_OBJECT(OtherPopup, TestPopup)
};

class PopupTest : public GameTest {
protected:
    Core::UI::Screens::Base::BaseScreen* screen = nullptr;
    Engine::SceneObject* parent = nullptr;
    std::vector<Engine::Subscription<Keelhart::UI::Popups::Abstract::Popup*>> subscriptions;

    void SetUp() override
    {
        GameTest::SetUp();
        auto& registry = Engine::TypeRegistry::Main();
        registry.Register<TestPopup>("Tests.Popups.TestPopup");
        registry.Register<OtherPopup>("Tests.Popups.OtherPopup");
        journal.clear();

        Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
        canvas.AddComponent<Engine::CanvasScaler>();
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& popups = Engine::SceneObject::Create("Popups");
        popups.GetTransform().SetParent(&canvas.GetTransform());
        auto& rect = popups.AddComponent<Engine::RectTransform>();
        parent = &popups;
        screen = &canvas.AddComponent<Core::UI::Screens::Base::BaseScreen>();
        screen->popupsParentToScale = &rect;
    }

    /// A popup kind and its root provider. Its children: "Body", inactive, with a canvas group at
    /// alpha 0 ("$ref" 2 its transform, 3 its object, 4 its group), and "Shown", active ("$ref" 5
    /// its transform).
    void WritePopup(const std::string& name, const std::string& popupType, const std::string& rootJson,
                    const std::string& extraComponents = "")
    {
        WriteAsset("Templates/Popups/" + name, R"({"$type": "Engine.Template", "root": {"$id": 1, "name": ")" + name +
                                                   R"(", "components": [{"$type": "Engine.RectTransform"})" +
                                                   extraComponents + R"(, {"$type": ")" + popupType +
                                                   R"(", "_root": )" + rootJson +
                                                   R"(, "Callbacks": {"CloseCallbacks": ["Next"]}}],
                       "children": [{"$id": 3, "name": "Body", "active": false, "transform": {"$id": 2},
                                     "components": [{"$type": "Engine.CanvasGroup", "$id": 4, "alpha": 0}]},
                                    {"name": "Shown", "transform": {"$id": 5}}]}})");
    }
    static std::string TransformRootJson()
    {
        return R"({"$type": "Halvek.Toolkit.RootProviders.Runtime.DifferentTypes.TransformRoot", "_root": {"$ref": 2}})";
    }
    static std::string FadeRootJson()
    {
        return R"({"$type": "Misc.RootProviders.Runtime.DifferentTypes.CanvasGroupRoot", "_canvasGroup": {"$ref": 4}})";
    }

    /// PopupsConfig listing the written templates (an empty name is an empty entry) and the
    /// shipped background.
    void WriteConfig(const std::vector<std::string>& names)
    {
        std::string list;
        for (const std::string& name : names)
            list += (list.empty() ? "" : ", ") +
                    (name.empty() ? std::string("null") : R"({"$asset": "Templates/Popups/)" + name + "\"}");
        WriteAsset("Configs/PopupsConfig",
                   R"({"$type": "Core.UI.Popups.PopupsConfig", "popups": [)" + list +
                       R"(], "PopupsBackground": {"$asset": "Templates/Popups/PopupBackground"}})");
    }

    /// The names of the objects under the screen's popup parent, in order (destroyed ones left out).
    std::vector<std::string> Children() const
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (!parent->ChildAt(i).IsDestroyQueued()) names.push_back(parent->ChildAt(i).GetName());
        return names;
    }
};

} // namespace PopupTests
