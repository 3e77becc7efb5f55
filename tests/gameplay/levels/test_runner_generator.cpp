/*
 * Drives the runner level generator through authored and hand-written levels and checks where
 * segments land along z, when the finish is announced and how old segments go. The fixture
 * attaches the generator to a scene object and listens for the finish-point event. A test loads
 * level data, calls Generate, then moves a shared focus point and calls UpdateInfinity to extend
 * or trim the road. Destruction needs a further Step before the tests look for its effect.
 */
#include "engine/resources/resources.h"
#include "gameplay/levels/runner/runner_level_generator.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Core::Runtime::Levels;
using namespace Keelhart::Core::Runtime::Levels::Generation::Runner;
using EventSystem::Runtime::Core::Managers::EventManager;

namespace {

class RunnerGeneratorTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        generator = &SceneObject::Create("Generator").AddComponent<LegacyRunnerLevelGenerator>();
        // Listening starts before any Generate call, because an ordered level announces its finish
        // during generation itself.
        EventManager::Add<Transform*>(MainEnumEvent::SetFinishPoint,
                                      Delegate<Transform*>([this](Transform* point) { finishes.push_back(point); }));
    }
    Data::LegacyRunnerLevelData& Level(const std::string& path)
    {
        auto* level = Resources::Load<Data::LegacyRunnerLevelData>(path);
        EXPECT_NE(level, nullptr) << path;
        return *level;
    }
    std::vector<float> Positions() const
    {
        // A null segment is written as -1, which no expected list contains, so a dead entry shows
        // up as a mismatch instead of crashing or shortening the list.
        std::vector<float> z;
        for (const auto& segment : generator->GetSegmentsInGame())
            z.push_back(segment ? segment->GetTransform().GetPosition().z : -1.0f);
        return z;
    }
    Transform& Focus(float z)
    {
        // The focus point is reached through a single instance, so it is created once and later
        // calls only move it.
        if (!LevelFocusPoint::InstanceExists()) SceneObject::Create("Focus").AddComponent<LevelFocusPoint>();
        Transform& focus = LevelFocusPoint::Instance().GetTransform();
        focus.SetPosition({0, 0, z});
        return focus;
    }

    LegacyRunnerLevelGenerator* generator = nullptr;
    // Every finish event in order of arrival, including the null one that withdraws the point.
    std::vector<Transform*> finishes;
};

} // namespace

TEST_F(RunnerGeneratorTest, TheAuthoredLevelLaysFiveRoadsAndFinishesWhenTheRunnerMoves)
{
    generator->Generate(&Level("Levels/Runner/RunnerLevel"));
    EXPECT_EQ(Positions(), (std::vector<float>{0, 10, 20, 30, 40, 50}));
    EXPECT_TRUE(finishes.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Errors(), 0);

    // Generate has laid the start and five roads, 0 to 50. With the focus at 0.5, one update
    // appends the seventh segment at 55 and announces the finish once.
    Focus(0.5f);
    generator->UpdateInfinity();
    EXPECT_EQ(Positions().back(), 55.0f);
    ASSERT_EQ(finishes.size(), 1u);
    ASSERT_NE(generator->GetFinishPoint(), nullptr);
    EXPECT_EQ(generator->GetFinishPoint(), finishes[0]);
    EXPECT_EQ(finishes[0]->GetSceneObject().ParentObject()->GetName(), "Finish");

    generator->UpdateInfinity(); // finished: nothing more is added
    EXPECT_EQ(Positions().size(), 7u);
}

TEST_F(RunnerGeneratorTest, OrderedLevelsPlaceEachIntermediateThenTheFinish)
{
    // With RandomOrder false, one start, three roads and one finish give five segments, 0 to 40,
    // without any update.
    WriteAsset("Levels/Ordered", R"({"$type": "Keelhart.Core.Runtime.Levels.Data.LegacyRunnerLevelData",
        "_segments": {"RandomOrder": false,
                      "_startSegments": [{"$asset": "Templates/Runner/Start"}],
                      "_finishSegments": [{"$asset": "Templates/Runner/Finish"}],
                      "_intermediateSegments": [{"$asset": "Templates/Runner/Road"}, {"$asset": "Templates/Runner/Road"},
                                                {"$asset": "Templates/Runner/Road"}]}})");
    generator->Generate(&Level("Levels/Ordered"));
    EXPECT_EQ(Positions(), (std::vector<float>{0, 10, 20, 30, 40}));
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(generator->GetSegmentsInGame().back()->GetName(), "Finish");
}

TEST_F(RunnerGeneratorTest, SegmentsFarBehindTheFocusAreRemovedOnePerFrame)
{
    generator->Generate(&Level("Levels/Runner/RunnerLevel"));
    // A Ref turns false once its object is destroyed, which lets the test watch the removal.
    Ref<SceneObject> oldest(&generator->GetSegmentsInGame().front()->GetSceneObject());
    Focus(60.0f);
    generator->UpdateInfinity();
    Step();
    EXPECT_FALSE(oldest);
    // Several segments lie far behind 60, yet only the one at 0 has gone, so 10 is now the front.
    EXPECT_EQ(Positions().front(), 10.0f);

    generator->CleanUp();
    Step();
    EXPECT_TRUE(generator->GetSegmentsInGame().empty());
    EXPECT_EQ(generator->GetFinishPoint(), nullptr);
    EXPECT_EQ(finishes.back(), nullptr);
}

TEST_F(RunnerGeneratorTest, MissingDataIsRefused)
{
    try {
        generator->Generate(nullptr);
        FAIL() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Data is empty!");
    }
    WriteAsset("Levels/NoRoads", R"({"$type": "Keelhart.Core.Runtime.Levels.Data.LegacyRunnerLevelData",
        "_segments": {"_startSegments": [{"$asset": "Templates/Runner/Start"}]}})");
    // Without roads the call does not throw: the start segment stays at 0 and exactly one error is
    // logged.
    generator->Generate(&Level("Levels/NoRoads"));
    EXPECT_EQ(Positions(), std::vector<float>{0});
    EXPECT_EQ(log.Count(LogLevel::Error, "the level has no intermediate segment"), 1);
}
