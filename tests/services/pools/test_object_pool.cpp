/*
 * Checks object reuse at three levels: a bare pool, a registry of pools by text key, and a scene
 * component that owns a pool. The fixture supplies a template and a parent, and numbers objects as
 * a pool creates them, so a serial tells a reused object from a new one. The component storage,
 * which finds components by object, is tested by itself and then as part of the scene pool.
 * Destroyed objects, unknown keys and foreign objects are covered at the level where they matter.
 */
#include "services/pools/component_storage.h"
#include "services/pools/object_pool.h"
#include "services/pools/pool_handler.h"
#include "services/pools/pool_in_game.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Modules::Pooling::Runtime;
using Zq::ComponentStorage::ComponentStorage;

namespace {

class Token final : public Behaviour {
    ENG_OBJECT(Token, Behaviour)
public:
    // Stays 0 on the template; the fixture's creation hook gives the copies their numbers.
    int serial = 0;
    static void Bind(TypeBuilder<Token>& type) { type.Field("serial", &Token::serial); }
};

class Marker final : public Behaviour {
    ENG_OBJECT(Marker, Behaviour)
};

// Adds a setter for the inherited template field, so a test can fill it in code.
class TokenPool final : public PoolInGame<Token> {
    ENG_OBJECT(TokenPool, PoolInGame<Token>)
public:
    void SetTemplate(Token& value) { pooledObject = Ref<Token>(value); }
};

class ObjectPoolTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        TypeRegistry::Main().Register<Token>("Keelhart.Test.Token");
        TypeRegistry::Main().Register<Marker>("Keelhart.Test.Marker");
        TypeRegistry::Main().Register<TokenPool>("Keelhart.Test.TokenPool");
        templateToken = &SceneObject::Create("Token").AddComponent<Token>();
        parent = &SceneObject::Create("Pool").GetTransform();
    }

    /// A pool of `count` that numbers the objects it creates 1, 2, 3, ...
    void Initialize(ObjectPool<Token>& pool, int count)
    {
        // Added before Initialize because preloading creates objects inside that call. Added
        // afterwards, the hook would miss them and they would all keep serial 0.
        pool.OnObjectCreated.Add([this](Token& token) { token.serial = ++created; });
        pool.Initialize(parent, count, templateToken);
    }

    Token* templateToken = nullptr;
    Transform* parent = nullptr;
    // Belongs to the fixture, not to a pool, so a test that builds several pools must reset it for
    // each.
    int created = 0;
};

} // namespace

TEST_F(ObjectPoolTest, PreloadedObjectsComeOutLastFirstAndInactiveThenNewOnesAreMade)
{
    struct Case {
        int count;
        std::vector<int> serials; // of four Gets
    };
    // With 3 preloaded, the last one made comes out first: 3, 2, 1, and the fourth Get creates 4.
    // A negative count behaves like 0, so its serials start with a new object 1.
    const Case cases[] = {{3, {3, 2, 1, 4}}, {0, {1, 2, 3, 4}}, {-2, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        created = 0;
        ObjectPool<Token> pool;
        Initialize(pool, c.count);
        int preloaded = std::max(c.count, 0);
        EXPECT_EQ(created, preloaded);
        EXPECT_EQ(pool.GetFreeCount(), static_cast<size_t>(preloaded));
        std::vector<int> serials;
        for (int i = 0; i < 4; ++i) {
            Token& token = pool.Get();
            serials.push_back(token.serial);
            EXPECT_EQ(token.GetTransform().GetParent(), parent);
            // Preloaded copies stay inactive; new ones keep the template's active state.
            EXPECT_EQ(token.GetSceneObject().IsActiveSelf(), i >= preloaded);
        }
        EXPECT_EQ(serials, c.serials);
        // Four Gets never need more than four objects: 3 preloaded plus 1 new, or 4 new.
        EXPECT_EQ(created, std::max(preloaded, 4));
    }
}

// Return puts the object back under the pool's parent and resets nothing else. Position and active
// state survive both Return and the next Get, so a caller that wants a clean object has to set it
// up itself.
TEST_F(ObjectPoolTest, AReturnedObjectComesBackAsItWasReturned)
{
    ObjectPool<Token> pool;
    Initialize(pool, 1);
    Token& first = pool.Get();
    first.GetSceneObject().SetActive(true);
    first.GetTransform().SetParent(nullptr);
    first.GetTransform().SetPosition({4, 5, 6});
    pool.Return(first);
    EXPECT_EQ(first.GetTransform().GetParent(), parent);
    EXPECT_EQ(first.GetTransform().GetPosition(), Vector3(4, 5, 6));
    Token& again = pool.Get();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(created, 1);
}

// Returning the middle object closes the gap without reordering the others: a, b, c becomes a, c.
TEST_F(ObjectPoolTest, InGameListsTheHandedOutObjectsInOrder)
{
    ObjectPool<Token> pool;
    Initialize(pool, 0);
    Token& a = pool.Get();
    Token& b = pool.Get();
    Token& c = pool.Get();
    std::vector<Token*> before = pool.GetInGame();
    pool.Return(b);
    EXPECT_EQ(pool.GetInGame(), (std::vector<Token*>{&a, &c}));
    EXPECT_EQ(before.size(), 3u); // an earlier copy does not change
}

// Covers destruction in both states: first while an object is handed out, then while it lies free
// in the pool.
TEST_F(ObjectPoolTest, DestroyedObjectsAreNeverHandedOutAgain)
{
    ObjectPool<Token> pool;
    Initialize(pool, 2);
    // Held through a Ref so that its target can still be compared after the object has gone back
    // and come out again.
    Ref<Token> top(pool.Get()); // serial 2
    pool.Return(*top);
    Token& inPlay = pool.Get();
    ASSERT_EQ(&inPlay, top.Get());
    DestroyImmediate(&inPlay.GetSceneObject());
    EXPECT_TRUE(pool.GetInGame().empty());

    // The free object left (serial 1) is destroyed too: the next Get makes a new one.
    Ref<Token> last(pool.Get());
    pool.Return(*last);
    DestroyImmediate(&last->GetSceneObject());
    Token& fresh = pool.Get();
    // Serials 1 and 2 were the preloaded objects and both are destroyed, so the creation hook has
    // moved on to 3.
    EXPECT_EQ(fresh.serial, 3);
    EXPECT_EQ(pool.GetInGame(), (std::vector<Token*>{&fresh}));
}

TEST_F(ObjectPoolTest, TheKeyedRegistryRefusesTakenAndUnknownKeys)
{
    ObjectPool<Token>& bullets = PoolHandler::AddPool(templateToken, "Bullets", 2, parent);
    EXPECT_EQ(bullets.BaseType, std::type_index(typeid(Token)));
    EXPECT_EQ(bullets.GetFreeCount(), 2u);
    try {
        // Asks for 5 objects under a key already taken by a pool of 2. The refusal must leave the
        // first pool as it was, and the free count after the Get below confirms it.
        PoolHandler::AddPool(templateToken, "Bullets", 5, parent);
        FAIL() << "expected the taken key to be refused";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "ERROR, KEY SETTED, POOLED CREATE BREAK");
    }
    try {
        PoolHandler::Get<Token>("Rockets");
        FAIL() << "expected the unknown key to be refused";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Pool key not found");
    }

    Token& token = PoolHandler::Get<Token>("Bullets");
    EXPECT_EQ(bullets.GetFreeCount(), 1u); // the first pool is the one in use
    Token& stranger = SceneObject::Create("Stranger").AddComponent<Token>();
    // Return without a key relies on a record made when the object was handed out. The stranger
    // never came from a pool, so there is none.
    EXPECT_THROW(PoolHandler::Return(stranger), std::out_of_range);
    // The token is a valid one, but the named pool does not exist. The failed call must leave the
    // token listed as in game.
    EXPECT_THROW(PoolHandler::Return(std::string("Rockets"), token), std::out_of_range);
    EXPECT_EQ(bullets.GetInGame().size(), 1u);

    PoolHandler::Return(token);
    EXPECT_EQ(bullets.GetFreeCount(), 2u);
    EXPECT_THROW(PoolHandler::Return(token), std::out_of_range); // its record is gone
    Token& again = PoolHandler::Get<Token>("Bullets");
    PoolHandler::Return(std::string("Bullets"), again);
    EXPECT_TRUE(bullets.GetInGame().empty());
    // The key exists but holds Tokens, so asking for a Marker fails with a different exception
    // from the unknown-key case.
    EXPECT_THROW(PoolHandler::Get<Marker>("Bullets"), std::invalid_argument);
}

TEST_F(ObjectPoolTest, TheComponentStorageKeepsTheFirstRegistrationPerTypeAndObject)
{
    SceneObject& object = SceneObject::Create("Holder");
    Token& first = object.AddComponent<Token>();
    Token& second = object.AddComponent<Token>();
    ComponentStorage::Add(first);
    // Ignored, because the object already has a Token entry. Looking up through `second` therefore
    // still yields `first`: the search goes by object and type, not by the component passed in.
    ComponentStorage::Add(second);
    EXPECT_EQ(ComponentStorage::GetElement<Token>(object), &first);
    EXPECT_EQ(ComponentStorage::GetElement<Token>(second), &first);
    EXPECT_EQ(ComponentStorage::GetElement<Marker>(object), nullptr);
    EXPECT_EQ(ComponentStorage::GetElement<Token>(int64_t{-7}), nullptr);

    ComponentStorage::Remove<Token>(object);
    EXPECT_EQ(ComponentStorage::GetElement<Token>(object), nullptr);
    // Works now only because Remove freed the slot for this object and type.
    ComponentStorage::Add(second);
    EXPECT_EQ(ComponentStorage::GetElement<Token>(ComponentStorage::GetId(object)), &second);
    ComponentStorage::Remove<Marker>(object); // no saver for Marker: nothing happens
    // Read before the destruction, because afterwards the id is the only handle left for the
    // lookup.
    int64_t id = ComponentStorage::GetId(object);
    DestroyImmediate(&object);
    EXPECT_EQ(ComponentStorage::GetElement<Token>(id), nullptr); // the entry stays but reads absent
}

TEST_F(ObjectPoolTest, AScenePoolHandsOutObjectsWithBeaconsThatLeadBack)
{
    SceneObject& host = SceneObject::Create("Scene pool");
    // Kept inactive while the pool's fields are filled in, so activation finds them complete.
    host.SetActive(false);
    auto& pool = host.AddComponent<TokenPool>();
    pool.PoolKey = "Tokens";
    pool.PoolParent = Ref<Transform>(parent);
    pool.InitializeCount = 2;
    pool.SetTemplate(*templateToken);
    host.SetActive(true);
    EXPECT_EQ(pool.GetCurrentPool(), nullptr); // nothing initialises a scene pool by itself

    pool.Initialize();
    // A successful Initialize writes one entry at error level with the text "Initialize", so this
    // count is 1 rather than 0.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.entries.back().message, "Initialize");
    ASSERT_NE(pool.GetCurrentPool(), nullptr);
    Token& token = pool.GetObject();
    auto* beacon = token.GetComponent<PoolBeacon>();
    ASSERT_NE(beacon, nullptr);
    // Handing out records both the beacon and the token in the component storage, where they can
    // be found from the object.
    EXPECT_EQ(ComponentStorage::GetElement<PoolBeacon>(token), beacon);
    EXPECT_EQ(ComponentStorage::GetElement<Token>(token), &token);

    // Needs only the scene object: its beacon leads back to the right pool, so no key is passed.
    PoolUtility::ReturnToPool_Beacon<Token>(token.GetSceneObject());
    EXPECT_TRUE(pool.GetCurrentPool()->GetInGame().empty());
    Token& reused = pool.GetObject();
    EXPECT_EQ(&reused, &token);
    // The object already carries a beacon component from its first hand-out, and reuse must not
    // add a second one.
    EXPECT_EQ(reused.GetComponents<PoolBeacon>().size(), 1u);
    EXPECT_EQ(beacon->ThisBeacon.use_count(), 1); // a new beacon per hand-out

    auto& twin = host.AddComponent<TokenPool>();
    twin.PoolKey = "Tokens";
    twin.SetTemplate(*templateToken);
    // The twin asks for the key "Tokens", which the first pool holds, so its Initialize is
    // refused.
    EXPECT_THROW(twin.Initialize(), std::invalid_argument);
    // The template never came from a pool and has no beacon. Note that std::invalid_argument and
    // std::out_of_range derive from std::logic_error, so this check would accept them as well.
    EXPECT_THROW(PoolUtility::ReturnToPool_Beacon<Token>(templateToken->GetSceneObject()), std::logic_error);
}
