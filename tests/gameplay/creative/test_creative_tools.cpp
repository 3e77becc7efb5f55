// The advertising-video tools beside the crosshair: the hand that follows the pointer and plays the
// creative events, the arrow keys that switch the visual theme, the free-space condition and the
// particles drawn to a point.
#include "engine/animation/animator.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/resources/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "gameplay/creative/conditions.h"
#include "gameplay/creative/hand_simulator.h"
#include "gameplay/creative/switch_visual_handler.h"
#include "gameplay/creative/target_particles.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/visuals/visual_manager.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Modules::Visual::Runtime::VisualManager;
using Keelhart::Tidewall::Runtime::Creative::CreativeEvents;

namespace {

class CreativeToolsTest : public GameTest {
protected:
    // Swaps the world's input source for one that plays `script`. A script that does not parse
    // fails the test and leaves the old source in place, but the assertion returns from this
    // helper only, so the calling test runs on.
    void Play(const std::string& script)
    {
        auto input = std::make_unique<ScriptedInput>();
        std::string error;
        ASSERT_TRUE(input->Parse(script, error)) << error;
        EnsureInput(world).SetSource(std::move(input));
    }
    // Builds the frame prefix of a script line, counted from the current frame: at frame 7, At(1)
    // gives "@8 ". The frame in it is absolute, so build the script right before playing it; steps
    // taken in between use up the margin.
    std::string At(int64_t later) { return "@" + std::to_string(world.GetTime().frameCount + later) + " "; }
};

} // namespace

TEST_F(CreativeToolsTest, TheHandHidesFollowsThePointerAndPlaysTheCreativeEvents)
{
    // The `$ref` entries hand the canvas and the animator to the simulator. The reference
    // resolution is twice the screen set below in both directions, so a position left in canvas
    // units would miss the pixel checks by a factor of two.
    WriteAsset("Test/Templates/Hand", R"({"$type": "Engine.Template", "root": {"name": "Overlay", "components": [
        {"$type": "Engine.CanvasScaler", "referenceResolution": [1080, 1920]}, {"$type": "Engine.Canvas", "$id": 1}],
        "children": [{"name": "Hand", "components": [
          {"$type": "Engine.RectTransform", "sizeDelta": [100, 100]},
          {"$type": "Engine.Animator", "$id": 2, "controller": "Animators/Hand"},
          {"$type": "Keelhart.Tidewall.Runtime.Creative.HandSimulator", "_canvas": {"$ref": 1},
           "_animator": {"$ref": 2}}]}]}})");
    UiSystem::Of(world).SetScreenSize({540, 960});
    SceneObject* overlay = Resources::Load<Template>("Test/Templates/Hand")->Instantiate();
    SceneObject& hand = overlay->GetTransform().Find("Hand")->GetSceneObject();
    EXPECT_FALSE(hand.IsActiveSelf()) << "hidden when created";

    hand.SetActive(true); // what a recording does
    auto* animator = hand.GetComponent<Animator>();
    struct Case {
        CreativeEvents event;
        const char* state;
    };
    for (Case c : {Case{CreativeEvents::HandClick, "Click"}, Case{CreativeEvents::HandHold, "Hold"},
                   Case{CreativeEvents::HandRelease, "Release"}}) {
        // One frame runs between the event and the check, so the animator can take up the new
        // state. The state names belong to the Animators/Hand controller, which this test refers
        // to but does not write, so renaming one there breaks this loop.
        EventManager::Invoke(c.event);
        Step();
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName(c.state)) << c.state;
    }

    Play(At(1) + "tap 135 720");
    Step();
    Vector3 at = hand.GetTransform().GetPosition();
    EXPECT_NEAR(at.x, 135.0f, 1e-3f) << "under the pointer, in the overlay's pixels";
    EXPECT_NEAR(at.y, 720.0f, 1e-3f);

    // The event is raised once more with the hand gone. A handler left registered by the destroyed
    // hand would be called here, and the error and warning counts are there to catch it.
    DestroyImmediate(overlay);
    EventManager::Invoke(CreativeEvents::HandClick);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(CreativeToolsTest, ArrowKeysSwitchTheVisualOnlyWhenSwitchedOn)
{
    // The order in the config below is the order of the keys: Right goes one entry on, Left one
    // back, and Left from the first entry lands on the last.
    for (const char* name : {"Summer", "Autumn", "Winter"})
        WriteAsset(std::string("Test/Visuals/") + name, R"({"$type": "Keelhart.Modules.Visual.Runtime.VisualData"})");
    WriteAsset("Configs/VisualConfig", R"({"$type": "Keelhart.Modules.Visual.Runtime.VisualConfig",
        "_allVisualVatiantsInGame": [{"$asset": "Test/Visuals/Summer"}, {"$asset": "Test/Visuals/Autumn"},
        {"$asset": "Test/Visuals/Winter"}], "_selectedFromStart": {"$asset": "Test/Visuals/Summer"}})");
    auto selected = [] { return Resources::GetPath(*VisualManager::SelectedVisual()); };
    struct Case {
        bool on;
        const char* afterRight;
        const char* afterLeftTwice;
    };
    // Switched on, Right moves index 0 to 1, Autumn; Left twice then moves 1 to 0 and 0 to 2,
    // Winter. Switched off, the same presses leave Summer selected.
    for (Case c : {Case{false, "Test/Visuals/Summer", "Test/Visuals/Summer"},
                   Case{true, "Test/Visuals/Autumn", "Test/Visuals/Winter"}}) {
        SCOPED_TRACE(c.on);
        WriteAsset("Configs/CreativeConfig",
                   std::string(R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.CreativeConfig",
                   "EnableSwitchVisual": )") +
                       (c.on ? "true" : "false") + "}");
        VisualManager::SetSelectedVisual(VisualManager::Config().AllVisualVatiantsInGame()[0].Get());
        SceneObject& switcher = SceneObject::Create("Switcher");
        switcher.AddComponent<Keelhart::Tidewall::Runtime::SwitchVisualHandler>();
        Play(At(1) + "key RightArrow\n");
        Step(3);
        EXPECT_EQ(selected(), c.afterRight);
        // The presses fall on the first and third frames from now, leaving a frame between them,
        // and five steps run past both.
        Play(At(1) + "key LeftArrow\n" + At(3) + "key LeftArrow\n");
        Step(5);
        EXPECT_EQ(selected(), c.afterLeftTwice) << "back past the first";
        DestroyImmediate(&switcher);
        DestroyImmediate(Resources::Load("Configs/CreativeConfig")); // read afresh with the next case's file
    }
}

TEST_F(CreativeToolsTest, AFreeSphereIgnoresTriggersAndOtherLayers)
{
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(8);
    wall.AddComponent<BoxCollider>().SetSize(Vector3(2, 2, 2));
    SceneObject& zone = SceneObject::Create("Zone");
    zone.SetLayer(8);
    zone.GetTransform().SetPosition({10, 0, 0});
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.SetSize(Vector3(2, 2, 2));
    trigger.SetTrigger(true);
    Step();

    Quillfern::PowerUps::FreeSphereCondition free(0.5f, LayerMask::Of(8));
    Quillfern::PowerUps::FreeSphereCondition otherLayer(0.5f, LayerMask::Of(9));
    struct Case {
        Vector3 position;
        bool met, metOnOtherLayer;
    };
    // The wall reaches x = 1. A sphere of radius 0.5 at 1.4 starts at 0.9 and overlaps it; at 1.6
    // it starts at 1.1 and is free. At 10 it sits inside the zone, which does not count because it
    // is a trigger.
    for (Case c : {Case{{0, 0, 0}, false, true}, Case{{1.4f, 0, 0}, false, true}, Case{{1.6f, 0, 0}, true, true},
                   Case{{10, 0, 0}, true, true}}) {
        EXPECT_EQ(free.IsMet(c.position), c.met) << c.position.x;
        EXPECT_EQ(otherLayer.IsMet(c.position), c.metOnOtherLayer) << c.position.x;
    }
}

TEST_F(CreativeToolsTest, ParticlesPastTheDelayCloseInOnThePoint)
{
    // Emission is off, so the only particles are the two set by hand below. The system stands at z
    // = 5, the same depth as the target, which makes a missing conversion into its local space
    // visible: the halfway particle would end at z = 2.5 instead of 0.
    WriteAsset("Test/Templates/Pull", R"({"$type": "Engine.Template", "root": {"name": "Pull",
        "transform": {"position": [0, 0, 5]}, "components": [
        {"$type": "Engine.ParticleSystem", "$id": 2, "rateOverTime": 0, "maxParticles": 10, "startSpeed": 0},
        {"$type": "Keelhart.Misc.TargetParticles", "effect": {"$ref": 2}, "target": [10, 0, 5]}]}})");
    SceneObject* pull = Resources::Load<Template>("Test/Templates/Pull")->Instantiate();
    auto* effect = pull->GetComponent<ParticleSystem>();
    ASSERT_TRUE(effect->IsPlaying());
    auto make = [](float age) {
        Particle particle;
        particle.position = Vector3(0.0f);
        particle.velocity = Vector3(0.0f);
        particle.startLifetime = 1.0f;
        particle.remainingLifetime = 1.0f - age;
        return particle;
    };
    // Delay 0.1: 0.05 s old is left alone; 0.55 s old has half its life after the delay left.
    std::vector<Particle> particles = {make(0.05f), make(0.55f)};
    // The second particle is 0.45 s into the 0.9 s that follow the delay, so it belongs at 0.45 /
    // 0.9 = 0.5 of the way from x = 0 to 10.
    effect->SetParticles(particles.data(), 2);
    Step();
    const std::vector<Particle>& live = effect->GetLiveParticles();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].position, Vector3(0.0f));
    EXPECT_NEAR(live[1].position.x, 5.0f, 1e-3f) << "halfway to the target";
    EXPECT_NEAR(live[1].position.z, 0.0f, 1e-4f);
    EXPECT_EQ(pull->GetComponent<Keelhart::Misc::TargetParticles>()->GetCount(), 2);

    SceneObject& bare = SceneObject::Create("Bare");
    EXPECT_FALSE(bare.AddComponent<Keelhart::Misc::TargetParticles>().IsEnabled()) << "no effect, switched off";
}
