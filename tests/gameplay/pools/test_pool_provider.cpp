/*
 * Checks pooled objects from creation to reuse, through a small provider type whose hooks count
 * what the pool does. The fixture writes a template, three provider assets and a handler template
 * that refers to them; instantiating the last makes the pools. Tests then take pieces from a
 * provider and return them singly or all together by raising the win popup event. Providers are
 * looked up by path each time, and the counters rely on every lookup giving the same instance.
 */
#include "gameplay/pools/pools_handler.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include <map>
#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime::Pools;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;

namespace {

class Piece final : public PoolableObject {
    ENG_OBJECT(Piece, PoolableObject)
};

/// Counts its hooks per provider name.
class PieceProvider final : public PoolProvider<Piece> {
    ENG_OBJECT(PieceProvider, PoolProvider<Piece>)
public:
    std::string PoolName() const override { return _poolName; }
    // The asset refers to a whole template, while the pool needs the Piece component on it.
    Piece* Template() const override { return ComponentOf(_template); }

    // These add up over the provider's life and are not cleared by a reset.
    int createdHooks = 0, takenHooks = 0, returnedHooks = 0;

    // Binds the members to the keys used in the JSON assets, so a renamed key here must be renamed
    // there too. The pool size is not declared in this class but comes from the base.
    static void Bind(TypeBuilder<PieceProvider>& type)
    {
        type.Field("_poolName", &PieceProvider::_poolName);
        type.Field("_poolSize", &PieceProvider::_poolSize);
        type.Field("_template", &PieceProvider::_template);
    }

protected:
    void ObjectCreatedAction(Piece&) override { ++createdHooks; }
    void ObjectGetAction(Piece&) override { ++takenHooks; }
    void ReturnToPoolAction(Piece&) override { ++returnedHooks; }

private:
    std::string _poolName;
    Ref<Engine::Template> _template;
};

class PoolProviderTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The types are registered under the names that the assets give in "$type", so this has to
        // happen before any of them is loaded.
        TypeRegistry::Main().Register<Piece>("Keelhart.Test.Piece");
        TypeRegistry::Main().Register<PieceProvider>("Keelhart.Test.PieceProvider");
        WriteAsset("Test/Templates/Piece", R"({"$type": "Engine.Template", "root": {"name": "Piece",
                   "components": [{"$type": "Keelhart.Test.Piece"}]}})");
        // The name is spliced into the JSON, so "Tower" yields the pool name "Tower Pool", under
        // which the tests later find the parent object.
        for (const char* name : {"Tower", "Bullet", "Enemy"})
            WriteAsset(std::string("Test/Pools/") + name,
                       std::string(R"({"$type": "Keelhart.Test.PieceProvider", "_poolSize": 5, "_poolName": ")") +
                           name + R"( Pool", "_template": {"$asset": "Test/Templates/Piece"}})");
        // This only writes the handler's template. No pool is made until MakePools, which lets one
        // test use a provider that has none.
        WriteAsset("Test/Templates/Pools", R"({"$type": "Engine.Template", "root": {"name": "Pools",
                   "components": [{"$type": "Keelhart.Tidewall.Runtime.Pools.PoolsHandler", "_poolProviders": [
                     {"$asset": "Test/Pools/Tower"}, {"$asset": "Test/Pools/Bullet"}, {"$asset": "Test/Pools/Enemy"}]}]}})");
    }

    static PieceProvider& Provider(const std::string& name)
    {
        return *Resources::Load<PieceProvider>("Test/Pools/" + name);
    }
    /// The pools' scene object, with one parent per provider.
    SceneObject& MakePools() { return *Resources::Load<Engine::Template>("Test/Templates/Pools")->Instantiate(); }

    static int Inactive(const Transform& parent)
    {
        int count = 0;
        // Looks at direct children and their own flag, so an inactive parent does not affect the
        // count.
        for (Transform* child : parent.GetChildren())
            count += child->GetSceneObject().IsActiveSelf() ? 0 : 1;
        return count;
    }
};

} // namespace

TEST_F(PoolProviderTest, FiveAreMadeInAdvanceAndASixthIsMadeWhenTaken)
{
    SceneObject& pools = MakePools();
    PieceProvider& towers = Provider("Tower");
    Transform* parent = pools.GetTransform().Find("Tower Pool");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetChildCount(), 5);
    EXPECT_EQ(Inactive(*parent), 5);
    EXPECT_EQ(towers.createdHooks, 5);

    for (int i = 0; i < 5; ++i)
        towers.Get();
    EXPECT_EQ(towers.createdHooks, 5);
    // The five prepared pieces are all out, so this call has to create one. It joins the same
    // parent, making six children.
    Piece& sixth = towers.Get();
    EXPECT_EQ(towers.createdHooks, 6);
    EXPECT_EQ(towers.takenHooks, 6);
    EXPECT_EQ(sixth.GetTransform().GetParent(), parent);
    EXPECT_EQ(parent->GetChildCount(), 6);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolProviderTest, OpeningTheResultsPopupReturnsEveryObjectInPlay)
{
    SceneObject& pools = MakePools();
    // Every count is at most five, so no extra piece is created and each pool must end with
    // exactly five free.
    std::map<std::string, int> inPlay = {{"Tower", 3}, {"Bullet", 2}, {"Enemy", 4}};
    // Refs are kept so that the same pieces can be examined after the popup has sent them back.
    std::vector<Ref<Piece>> taken;
    for (const auto& [name, count] : inPlay)
        for (int i = 0; i < count; ++i)
            taken.emplace_back(Provider(name).GetAndShow({0, 0, float(i)}, Quaternion(1, 0, 0, 0)));

    EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, CurrencyReward{});
    for (const auto& [name, count] : inPlay) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Provider(name).returnedHooks, count);
        EXPECT_TRUE(Provider(name).GetPool()->GetInGame().empty());
        EXPECT_EQ(Provider(name).GetPool()->GetFreeCount(), 5u);
    }
    for (const auto& piece : taken) {
        EXPECT_FALSE(piece->GetSceneObject().IsActiveSelf());
        // A returned piece must have lost its return callback, otherwise it could be sent back
        // again while free.
        EXPECT_FALSE(piece->ReturnToPool);
    }

    // A destroyed handler no longer hears the popup.
    Provider("Tower").Get();
    // The handler is gone only after the next Step, so the event is raised after that.
    Destroy(&pools);
    Step();
    EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, CurrencyReward{});
    // Still the three returns from the first popup; the tower taken since then adds none.
    EXPECT_EQ(Provider("Tower").returnedHooks, 3);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolProviderTest, AnObjectDestroyedWithItsLevelDoesNotStopTheReset)
{
    MakePools();
    PieceProvider& enemies = Provider("Enemy");
    SceneObject& level = SceneObject::Create("Level");
    // The first and third pieces are placed under the level and die with it. The second stays
    // alive between them, so the reset has to get past a dead entry on either side of it.
    Ref<Piece> first(enemies.GetAndShow({1, 0, 0}, Quaternion(1, 0, 0, 0), level.GetTransform()));
    Ref<Piece> second(enemies.GetAndShow({2, 0, 0}, Quaternion(1, 0, 0, 0)));
    Ref<Piece> third(enemies.GetAndShow({3, 0, 0}, Quaternion(1, 0, 0, 0), level.GetTransform()));
    Destroy(&level);
    Step();
    ASSERT_FALSE(first);
    ASSERT_FALSE(third);

    EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, CurrencyReward{});
    // Only the survivor is returned and counted, but the dead entries must leave the in-game list
    // too.
    EXPECT_EQ(enemies.returnedHooks, 1);
    EXPECT_TRUE(enemies.GetPool()->GetInGame().empty());
    // Five were made and three taken, leaving two; the survivor makes three.
    EXPECT_EQ(enemies.GetPool()->GetFreeCount(), 3u);
    // The dead ones are never handed out: the two preloaded and the returned one, then a new one.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(static_cast<bool>(Ref<Piece>(enemies.Get())));
    // Three of the four calls use free pieces and the fourth creates one, so the count goes from 5
    // to 6.
    EXPECT_EQ(enemies.createdHooks, 6);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolProviderTest, TakenObjectsArePlacedAndGoBackOnce)
{
    SceneObject& pools = MakePools();
    PieceProvider& bullets = Provider("Bullet");
    Transform* parent = pools.GetTransform().Find("Bullet Pool");
    SceneObject& turret = SceneObject::Create("Turret");
    turret.GetTransform().SetPosition({10, 0, 0});

    // Get alone hands out a piece without showing it; GetAndShow also places and activates it.
    Piece& hidden = bullets.Get();
    EXPECT_FALSE(hidden.GetSceneObject().IsActiveSelf());
    Piece& shot = bullets.GetAndShow({1, 2, 3}, Quaternion(1, 0, 0, 0), turret.GetTransform());
    EXPECT_TRUE(shot.GetSceneObject().IsActiveInHierarchy());
    EXPECT_TRUE(shot.IsCreated()); // a live copy of the template, not a dormant one
    EXPECT_EQ(shot.GetTransform().GetParent(), &turret.GetTransform());
    // The position is in world space. Taken as local to the turret at x = 10, it would come out as
    // (11, 2, 3).
    EXPECT_EQ(shot.GetTransform().GetPosition(), Vector3(1, 2, 3));
    // This moves the piece back under the pool's parent but does not return it: both pieces still
    // count as in game.
    shot.RequestResetParent();
    EXPECT_EQ(shot.GetTransform().GetParent(), parent);
    EXPECT_EQ(bullets.GetPool()->GetInGame().size(), 2u);

    shot.RequestReturnToPool();
    shot.RequestReturnToPool(); // a second request does nothing
    EXPECT_EQ(bullets.returnedHooks, 1);
    // Two of five were out and one came back, so four are free; a repeated return would have made
    // it five.
    EXPECT_EQ(bullets.GetPool()->GetFreeCount(), 4u);
    EXPECT_FALSE(shot.GetSceneObject().IsActiveSelf());
    // The piece returned last is handed out next, ahead of the three not yet used.
    EXPECT_EQ(&bullets.Get(), &shot);
}

TEST_F(PoolProviderTest, AProviderUsedBeforeItsPoolExistsRefuses)
{
    PieceProvider& stray = Provider("Tower");
    // Taking from a provider without a pool throws, whereas Reset is allowed and must not create a
    // pool as a side effect.
    EXPECT_THROW(stray.Get(), std::logic_error);
    stray.Reset(); // nothing to return
    EXPECT_EQ(stray.GetPool(), nullptr);
}
