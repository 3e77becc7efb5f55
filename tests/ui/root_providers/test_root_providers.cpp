/*
 * Tests the providers that show and hide a root object by canvas alpha, transform effects or
 * animator triggers, along with the routers that decide when a completion callback runs and the
 * behavior that shows its root on enable. The tests act on a root object placed under an owner,
 * and a shared counter records completions. Fades, tweens and delays advance only as the tests
 * step the world, so many checks sit at chosen times before, during and after a transition. Two
 * rules recur: Try calls do nothing if the root is already in the wanted state, and starting again
 * drops the pending completion.
 */
#include "core/extensions/exceptions.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/resources/template.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "ui/root_providers/action_routers.h"
#include "ui/root_providers/animator_root.h"
#include "ui/root_providers/canvas_group_root.h"
#include "ui/root_providers/root_behavior.h"
#include "ui/root_providers/transform_effects.h"
#include "ui/root_providers/transform_root.h"

#include <functional>
#include <memory>

#include "support/game_test.h"

using namespace Engine;
using Halvek::Toolkit::RootProviders::Runtime::Behaviors::RootBehavior;
using Halvek::Toolkit::RootProviders::Runtime::DifferentTypes::TransformRoot;
using Halvek::Toolkit::RootProviders::Runtime::Routers::AnimatedActionRouter;
using Keelhart::Misc::RootProviders::Runtime::DifferentTypes::AnimatorRoot;
using Misc::RootProviders::Runtime::Base::RootProvider;
using Misc::RootProviders::Runtime::DifferentTypes::CanvasGroupRoot;
using Misc::RootProviders::Runtime::Effects::DoLocalMoveTransformEffect;
using Misc::RootProviders::Runtime::Effects::DoScaleTransformEffect;
using Misc::RootProviders::Runtime::Routers::DelayedActionRouter;

namespace {

class RootProvidersTest : public GameTest {
protected:
    SceneObject& owner = SceneObject::Create("View");
    SceneObject& root = SceneObject::Create("Root");
    // A running total for the whole test that is never reset, so a show followed by a hide is
    // expected to read 1 and then 2.
    int completions = 0;

    void SetUp() override
    {
        GameTest::SetUp();
        // Parenting the root lets a test deactivate the owner and so separate the root's own
        // active flag from its state in the hierarchy.
        root.GetTransform().SetParent(&owner.GetTransform());
    }
    std::function<void()> Done()
    {
        return [this] { ++completions; };
    }

    // Reuses the CanvasGroup if the root already has one, since some tests call this several
    // times. Providers made this way share that group, so a later call also changes the alpha and
    // active state that earlier providers see.
    std::shared_ptr<CanvasGroupRoot> Fade(float alpha, bool active)
    {
        auto& group =
            root.GetComponent<CanvasGroup>() ? *root.GetComponent<CanvasGroup>() : root.AddComponent<CanvasGroup>();
        group.SetAlpha(alpha);
        root.SetActive(active);
        auto provider = std::make_shared<CanvasGroupRoot>();
        provider->_canvasGroup = &group;
        return provider;
    }

    /// An animator on the root whose show and hide triggers move it between two states.
    AnimatorRoot& MakeAnimatorRoot(std::shared_ptr<AnimatorRoot>& provider)
    {
        // Transitions start from any state and last 0, so a trigger switches the state without a
        // blend. The default state is Hidden, so reaching Shown proves that the show trigger
        // fired.
        auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({"name": "Popup",
            "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [{"name": "Hidden"}, {"name": "Shown"}],
                        "anyStateTransitions": [
                            {"to": "Shown", "conditions": [{"parameter": "Show", "mode": "If"}], "duration": 0},
                            {"to": "Hidden", "conditions": [{"parameter": "Hide", "mode": "If"}], "duration": 0}]}]})"));
        auto& animator = root.AddComponent<Animator>();
        animator.SetController(controller);
        provider = std::make_shared<AnimatorRoot>();
        provider->_animator = &animator;
        // The provider stores parameter hashes, not names. These strings must match the
        // controller's parameters above, or the triggers would move nothing.
        provider->_showTriggerHash = Animator::StringToHash("Show");
        provider->_hideTriggerHash = Animator::StringToHash("Hide");
        // The provider is owned by the caller's shared pointer, so this reference is valid only
        // while that pointer, or a copy of it, holds the object.
        return *provider;
    }
    // Needs MakeAnimatorRoot to have run first, because the Animator is dereferenced without a
    // check.
    bool InState(const char* state) { return root.GetComponent<Animator>()->GetCurrentStateInfo().IsName(state); }
};

} // namespace

TEST_F(RootProvidersTest, ACanvasGroupRootFadesInAndOut)
{
    // The odd alpha of 0.7 makes the reset visible: a show that faded from the current value would
    // not read 0 right after TryShow.
    auto provider = Fade(0.7f, false);
    CanvasGroup& group = *root.GetComponent<CanvasGroup>();
    provider->TryShow(Done());
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_EQ(group.GetAlpha(), 0.0f) << "a show starts from the hidden alpha";
    // Six steps land in the middle of the fade. The root object is active by now, so IsActive must
    // also be looking at the alpha, which has not reached 1.
    Step(6);
    EXPECT_GT(group.GetAlpha(), 0.0f);
    EXPECT_LT(group.GetAlpha(), 1.0f);
    EXPECT_FALSE(provider->IsActive()) << "a show in flight reads not shown";
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(provider->IsActive());

    provider->TryHide(Done());
    Step(3);
    EXPECT_GT(group.GetAlpha(), 0.0f);
    EXPECT_LT(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(root.IsActiveSelf()) << "the root goes when the fade out ends";
    StepSeconds(0.2);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_EQ(group.GetAlpha(), 0.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RootProvidersTest, WhatCountsAsShown)
{
    // The provider comes from a function, not a stored value, because building it changes the
    // shared owner and root and must happen after the loop has reset them.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<RootProvider>()> make;
        bool shown;
    };
    // Lives outside the lambdas because MakeAnimatorRoot fills it by reference; each lambda then
    // returns a copy of the pointer.
    std::shared_ptr<AnimatorRoot> animated;
    // The same inactive owner gives opposite answers: a transform root still counts as shown,
    // while an animator root with a sub-root does not. A canvas group needs both full alpha and an
    // active object.
    const Case cases[] = {
        {"group at alpha 1, object active", [&] { return Fade(1.0f, true); }, true},
        {"group at alpha 0.5, object active", [&] { return Fade(0.5f, true); }, false},
        {"group at alpha 1, object inactive", [&] { return Fade(1.0f, false); }, false},
        {"transform root, object active under an inactive parent",
         [&] {
             owner.SetActive(false);
             auto provider = std::make_shared<TransformRoot>();
             provider->_root = &root.GetTransform();
             return provider;
         },
         true},
        {"animator root whose sub-root is active under an inactive parent",
         [&] {
             owner.SetActive(false);
             MakeAnimatorRoot(animated)._subRoot = &root;
             return animated;
         },
         false},
        {"animator root with everything active",
         [&] {
             MakeAnimatorRoot(animated);
             return animated;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases leave the owner or the root inactive, which would otherwise decide the
        // result of the next case.
        owner.SetActive(true);
        root.SetActive(true);
        // MakeAnimatorRoot adds a new Animator on each call, so the old one is removed at once to
        // leave a single one on the root.
        if (auto* animator = root.GetComponent<Animator>()) DestroyImmediate(animator);
        std::shared_ptr<RootProvider> provider = c.make();
        EXPECT_EQ(provider->IsActive(), c.shown);
    }
}

TEST_F(RootProvidersTest, TryShowOnAShownRootAndTryHideOnAHiddenOneDoNothing)
{
    auto transformRoot = std::make_shared<TransformRoot>();
    transformRoot->_root = &root.GetTransform();
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        // Both providers drive the same root object. The Fade call runs again on each outer pass,
        // setting alpha 1 for the shown pass and 0 for the hidden one.
        for (const std::shared_ptr<RootProvider>& provider :
             {std::shared_ptr<RootProvider>(Fade(shown ? 1.0f : 0.0f, shown)),
              std::shared_ptr<RootProvider>(transformRoot)}) {
            root.SetActive(shown);
            if (shown)
                provider->TryShow(Done());
            else
                provider->TryHide(Done());
            // Waits out the time a fade would take, so that a late change or callback would be
            // caught.
            StepSeconds(0.5);
            EXPECT_EQ(root.IsActiveSelf(), shown);
            // A skipped call does not run its callback at all, so code that waits for the
            // completion of TryShow or TryHide must allow for it never coming.
            EXPECT_EQ(completions, 0);
        }
    }
}

TEST_F(RootProvidersTest, HideInstantlyDeactivatesAndResetsTheAlpha)
{
    auto provider = Fade(1.0f, true);
    // No step runs in this test, so both instant calls must set the active flag and the alpha
    // before they return.
    provider->HideInstantly();
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_EQ(root.GetComponent<CanvasGroup>()->GetAlpha(), 0.0f);
    provider->ShowInstantly();
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_EQ(root.GetComponent<CanvasGroup>()->GetAlpha(), 1.0f);
}

TEST_F(RootProvidersTest, TransformEffectsTweenTheRootAndAnEffectAppliedAgainDropsItsFirstCompletion)
{
    auto provider = std::make_shared<TransformRoot>();
    provider->_root = &root.GetTransform();
    provider->_activationEffect = std::make_shared<DoScaleTransformEffect>();
    auto move = std::make_shared<DoLocalMoveTransformEffect>();
    provider->_deactivationEffect = move;
    root.SetActive(false);
    // Starts at y 1 so that the hide's move has a known starting height for the last check.
    root.GetTransform().SetLocalPosition({0, 1, 0});

    // Uses Show and Hide, not the Try forms, so the calls are not skipped because of the root's
    // state; the repeated Hide below depends on that.
    provider->Show(Done());
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_EQ(root.GetTransform().GetLocalScale(), Vector3(0, 0, 0)) << "the scale starts at InitialValue";
    // Half the scale after 0.1 seconds means a default duration of about 0.2 seconds. The further
    // 0.12 seconds carry the time just past the end, where the scale must be exactly 1.
    StepSeconds(0.1);
    EXPECT_NEAR(root.GetTransform().GetLocalScale().x, 0.5f, 0.05f) << "linear by default";
    StepSeconds(0.12);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(root.GetTransform().GetLocalScale(), Vector3(1, 1, 1));

    provider->Hide(Done());
    StepSeconds(0.1);
    provider->Hide(Done()); // the same effect again: the first hide never completes
    StepSeconds(0.3);
    // One completion from the show and one from the second hide. If the first hide had completed
    // too, this would be 3.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_GT(root.GetTransform().GetLocalPosition().y, 1.5f) << "the second move started where the first stopped";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RootProvidersTest, AnAnimatorRootWithADelayedRouterTriggersAtOnceAndCompletesLater)
{
    std::shared_ptr<AnimatorRoot> provider;
    MakeAnimatorRoot(provider);
    // The router sits on the owner, not on the root, so it stays on an active object while the
    // root is switched off and on.
    auto& router = owner.AddComponent<DelayedActionRouter>();
    provider->_actionRouter.SetValue(&router);
    root.SetActive(false);

    // The trigger takes effect within one step, but the completion waits for the router: still
    // none after a further 0.15 seconds, and one after another 0.1.
    provider->TryShow(Done());
    Step();
    EXPECT_TRUE(InState("Shown"));
    StepSeconds(0.15);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.1);
    EXPECT_EQ(completions, 1);

    provider->TryHide(Done());
    Step();
    EXPECT_TRUE(InState("Hidden"));
    StepSeconds(0.25);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(root.IsActiveSelf());
}

TEST_F(RootProvidersTest, ANewRouterInitDropsThePendingCompletion)
{
    auto& delayed = owner.AddComponent<DelayedActionRouter>();
    auto& animated = owner.AddComponent<AnimatedActionRouter>();
    std::vector<std::string> calls;
    // Captures the text by copy because the returned callback outlives the parameter, and the list
    // by reference so that all callbacks append to the same one.
    auto record = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };

    delayed.Init(record("started 1"), record("completed 1"));
    StepSeconds(0.1);
    // Comes 0.1 seconds into the first delay. "started 1" has already run inside the first Init,
    // but "completed 1" is still pending and is replaced. The 0.5 seconds that follow would be
    // enough for both completions to appear.
    delayed.Init(record("started 2"), record("completed 2"));
    StepSeconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"started 1", "started 2", "completed 2"}));

    calls.clear();
    // With this flag off, Init runs no callback by itself. The second Init therefore replaces
    // "started 1" before it has run, unlike with the delayed router above.
    animated._callOnStarted = false;
    animated.Init(record("started 1"), record("completed 1"));
    animated.Init(record("started 2"), record("completed 2"));
    EXPECT_TRUE(calls.empty()) << "without _callOnStarted the clip starts it";
    // The event's name selects the start callback, so it has to match the name used in the
    // animation clip.
    animated.OnAnimationEvent({0.0f, "OnStarted"});
    animated.OnCompleted();
    // The second call must add nothing, since a completion is used up the first time it runs.
    animated.OnCompleted();
    EXPECT_EQ(calls, (std::vector<std::string>{"started 2", "completed 2"}));
}

TEST_F(RootProvidersTest, ARootBehaviorShowsWhenEnabledAndRefusesANullRoot)
{
    root.SetActive(false);
    SceneObject& holder = SceneObject::Create("Holder");
    // Kept inactive while the behavior is added and given its provider, so that enabling the
    // holder is what starts the show, with the right root already in place.
    holder.SetActive(false);
    auto& behavior = holder.AddComponent<RootBehavior>();
    auto fade = Fade(0.0f, false);
    behavior.ChangeType(fade);
    holder.SetActive(true);
    EXPECT_TRUE(root.IsActiveSelf()) << "enabled: the fade in began";
    StepSeconds(0.3);
    EXPECT_TRUE(behavior.IsActive());

    // Enabled again with its root shown: Show is not called (no fade from 0).
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_EQ(root.GetComponent<CanvasGroup>()->GetAlpha(), 1.0f);

    // A provider missing its parts takes them from the behaviour's object.
    SceneObject& other = SceneObject::Create("Other");
    other.SetActive(false);
    auto& repaired = other.AddComponent<RootBehavior>();
    other.SetActive(true);
    // No ChangeType call was made here, so this relies on the behavior's root being a
    // TransformRoot by default. The static_cast does not check that; another default type would
    // make this undefined behavior.
    EXPECT_EQ(&static_cast<TransformRoot*>(repaired.GetRoot())->_root->GetSceneObject(), &other);

    try {
        behavior.ChangeType(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Keelhart::Modules::Extensions::Exceptions::NullReferenceError& error) {
        // Compares the exact message, so rewording the error breaks this test.
        EXPECT_STREQ(error.what(), "Root is null!");
    }
}

TEST_F(RootProvidersTest, ProvidersAndEffectsAreAuthoredInTemplates)
{
    // Each $type selects the concrete provider, effect or router, and $ref 2 points the provider
    // at the Body's transform. Body starts inactive at y -2, so both its activation and its move
    // must come from the behavior.
    WriteAsset("Templates/Tests/View", R"({"$type": "Engine.Template", "root": {"$id": 1, "name": "View",
        "children": [{"name": "Body", "active": false, "transform": {"$id": 2, "position": [0, -2, 0]}}],
        "components": [
          {"$type": "Misc.RootProviders.Runtime.Routers.DelayedActionRouter", "$id": 3, "_delay": 0.5},
          {"$type": "Halvek.Toolkit.RootProviders.Runtime.Behaviors.RootBehavior", "_root": {
            "$type": "Halvek.Toolkit.RootProviders.Runtime.DifferentTypes.TransformRoot", "_root": {"$ref": 2},
            "_activationEffect": {"$type": "Misc.RootProviders.Runtime.Effects.DoLocalMoveTransformEffect",
              "InitialValue": [0, 5, 0], "_delta": [0, -5, 0], "_useLocal": false,
              "_tweenParameters": {"Duration": 0.5, "Ease": "OutQuad"}}}}]}})");
    SceneObject* view = Resources::Load<Template>("Templates/Tests/View")->Instantiate();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetComponent<DelayedActionRouter>()->_delay, 0.5f);
    SceneObject& body = view->ChildAt(0);
    EXPECT_TRUE(body.IsActiveSelf()) << "the behaviour shows its root when enabled";
    // The target is InitialValue 5 plus _delta -5, so y runs from -2 to 0. Half of the 0.5 seconds
    // gives OutQuad progress 1 - 0.5^2 = 0.75, so y is about -0.5. A linear tween would be at -1,
    // which the lower bound rules out.
    StepSeconds(0.25);
    float halfway = body.GetTransform().GetLocalPosition().y;
    // From where it stands (not reset) to InitialValue + _delta, past the middle at half time (OutQuad).
    EXPECT_GT(halfway, -1.0f);
    EXPECT_LT(halfway, 0.0f);
    // Brings the total to 0.55 seconds, past the 0.5 second duration, so the body must rest
    // exactly on the target.
    StepSeconds(0.3);
    EXPECT_EQ(body.GetTransform().GetLocalPosition(), Vector3(0, 0, 0));
    // Adds warnings to the errors, so a template field that loads with only a warning also fails
    // the test.
    EXPECT_EQ(Errors() + log.Count(LogLevel::Warning), 0);
}
