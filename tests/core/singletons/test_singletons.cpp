/*
 * Checks how singletons are registered, found, created and destroyed, for scene behaviours,
 * kept-alive behaviours, data assets, objects read from a save, and plain objects made by a
 * factory. The small types at the top are the subjects, and the fixture registers them by full
 * name before each test. Being registered and being present in a scene are treated as separate
 * things: InstanceExists answers for the first, while Instance may also search. The tests let at
 * least one frame pass after a destruction before they look at its outcome.
 */
#include "core/singletons/singleton.h"
#include "core/singletons/static_instance.h"
#include "services/save/preferences_save_service.h"

#include <atomic>
#include <thread>

#include "support/game_test.h"

namespace SceneSingletons = Keelhart::Modules::Utils::Singletons::Runtime::Engine;
namespace PlainSingletons = Keelhart::Modules::Utils::Singletons::Runtime::Core;
using Keelhart::Modules::Extensions::Exceptions::NullReferenceError;
using Keelhart::Modules::Utils::Singletons::Runtime::Core::Attributes::SingletonAttribute;
using SceneSingletons::Utils::SingletonUtility;

namespace Tests::Singletons {

class Radar final : public SceneSingletons::StaticInstance<Radar> {
    ENG_OBJECT(Radar, SceneSingletons::StaticInstance<Radar>)
};

// Carries the SingletonAttribute that Radar lacks, which is how the class list test tells them
// apart, and binds keep-alive, so its object is moved under a shared container.
class Keeper final : public SceneSingletons::MonoSingleton<Keeper> {
    ENG_OBJECT(Keeper, SceneSingletons::MonoSingleton<Keeper>)
public:
    static void Bind(Engine::TypeBuilder<Keeper>& type)
    {
        BindKeepAlive(type);
        type.Attribute<SingletonAttribute>();
    }
};

class Tuning final : public SceneSingletons::DataAssetSingleton<Tuning> {
    ENG_OBJECT(Tuning, SceneSingletons::DataAssetSingleton<Tuning>)
public:
    int speed = 0;
    static void Bind(Engine::TypeBuilder<Tuning>& type) { type.Field("speed", &Tuning::speed); }
};

// A plain struct and no engine object. The save test stores it under the key "Profile", the same
// text as StaticTypeName, and reads it back through Instance.
struct Profile : PlainSingletons::SerializableSingleton<Profile> {
    static constexpr std::string_view StaticTypeName() { return "Profile"; }
    int level = 0;
    static void Bind(Engine::TypeBuilder<Profile>& type) { type.Field("level", &Profile::level); }
};

class Marker final : public Engine::Behaviour {
    ENG_OBJECT(Marker, Engine::Behaviour)
};

} // namespace Tests::Singletons

using namespace Tests::Singletons;
using Engine::SceneObject;

class SingletonTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Main();
        registry.Register<Radar>("Tests.Singletons.Radar");
        registry.Register<Keeper>("Tests.Singletons.Keeper");
        registry.Register<Tuning>("Tests.Singletons.Tuning");
        registry.Register<Profile>("Tests.Singletons.Profile");
        // Reset is static, so it clears state that belongs to the type and not to the fixture.
        // Doing it here as well as in TearDown gives each test an empty start, whatever ran
        // before.
        Profile::Reset();
    }
    void TearDown() override
    {
        Profile::Reset();
        GameTest::TearDown();
    }
};

TEST_F(SingletonTest, TheLastCreatedInstanceIsRegisteredAndASearchDoesNotRegister)
{
    EXPECT_FALSE(Radar::InstanceExists());
    Radar& first = SceneObject::Create("first").AddComponent<Radar>();
    EXPECT_EQ(&Radar::Instance(), &first);
    Radar& second = SceneObject::Create("second").AddComponent<Radar>();
    // The newest instance replaces the older one without an error, so creation order decides which
    // one is registered.
    EXPECT_EQ(&Radar::Instance(), &second);

    Engine::Destroy(&second);
    Step();
    // The registration goes empty instead of falling back to first, although first is still alive.
    EXPECT_FALSE(Radar::InstanceExists());
    EXPECT_EQ(&Radar::Instance(), &first); // found in the scene, still not registered
    EXPECT_FALSE(Radar::InstanceExists());
    EXPECT_EQ(first.GetInstancesInScene(), 1);
}

TEST_F(SingletonTest, NoInstanceAnywhereThrowsWithTheFullName)
{
    SceneObject& inactive = SceneObject::Create("off");
    // Switched off before the component is added, so this Radar is not active at any point. The
    // search has to pass over it, and Instance throws although a Radar exists.
    inactive.SetActive(false);
    inactive.AddComponent<Radar>();
    try {
        Radar::Instance();
        FAIL() << "no exception";
    } catch (const NullReferenceError& error) {
        // The message carries the name given at registration in SetUp, not the bare class name.
        EXPECT_STREQ(error.what(), "[Tests.Singletons.Radar] Instance not found!");
    }
}

TEST_F(SingletonTest, DestroyingUnregisteredSingletonsRaisesNothing)
{
    Radar& first = SceneObject::Create("first").AddComponent<Radar>();
    SceneObject::Create("second").AddComponent<Radar>();
    Engine::Destroy(&first); // replaced: not the registered one
    Step();
    // Now the root objects go in one frame, the registered second among them. The Step after the
    // loop lets the destruction finish before errors are counted.
    for (SceneObject* top : Engine::SceneManager::GetActiveScene().GetRootObjects())
        Engine::Destroy(top);
    Step();
    EXPECT_EQ(Errors(), 0);
    EXPECT_FALSE(log.Contains("Instance not found!"));
}

TEST_F(SingletonTest, TearingDownAWorldWithReplacedSingletonsRaisesNothing)
{
    {
        // The scope ends this world while its singletons are still in it, with "old" already
        // replaced by "new", so the checks below see what is left after the world's destructor.
        Engine::World other;
        SceneObject::Create("old").AddComponent<Keeper>();
        SceneObject::Create("new").AddComponent<Keeper>();
        SceneObject::Create("radar").AddComponent<Radar>();
        other.Frame(1.0f / 60.0f);
    }
    // A registration must not outlive its world, or the pointer would refer to a destroyed
    // component.
    EXPECT_FALSE(Keeper::InstanceExists());
    EXPECT_FALSE(Radar::InstanceExists());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SingletonTest, KeptAliveSingletonsLiveUnderThePersistentContainer)
{
    // Made before the keeper and under the container's name, so the keeper has to adopt this
    // object and not make a second one.
    SceneObject& existing = SceneObject::Create("Singletons");
    Keeper& keeper = SceneObject::Create("keeper").AddComponent<Keeper>();
    Engine::Transform* parent = keeper.GetTransform().GetParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(&parent->GetSceneObject(), &existing);
    EXPECT_EQ(existing.GetScene(), &Engine::SceneManager::GetPersistentScene());
    // Children are found by name: "keeper" yields the keeper's own transform, while "pool" is not
    // there yet and is created under the same parent.
    EXPECT_EQ(&SingletonUtility::GetOrCreateSingletonChildObject("keeper"), &keeper.GetTransform());
    EXPECT_EQ(SingletonUtility::GetOrCreateSingletonChildObject("pool").GetParent(), parent);
}

TEST_F(SingletonTest, ANewContainerIsMadeWhenNoneExists)
{
    Keeper& keeper = SceneObject::Create("keeper").AddComponent<Keeper>();
    Engine::Transform* parent = keeper.GetTransform().GetParent();
    ASSERT_NE(parent, nullptr);
    // With nothing to adopt, a container of that name is created as a root object.
    EXPECT_EQ(parent->GetName(), "Singletons");
    EXPECT_EQ(parent->GetParent(), nullptr);
}

TEST_F(SingletonTest, ADestroyedSingletonTakesItsObjectOnlyWhenItHoldsNothingElse)
{
    Keeper& alone = SceneObject::Create("alone").AddComponent<Keeper>();
    // The Ref reads false once its object is destroyed, so it can be tested afterwards, where a
    // raw reference would dangle.
    Engine::Ref<SceneObject> aloneObject(&alone.GetSceneObject());
    Engine::Destroy(&alone);
    // Two frames leave room for the object's destruction to follow that of its component.
    Step(2);
    EXPECT_FALSE(aloneObject);

    // Two ways of holding something else: busy has a second component, parent has a child object.
    // Either one is enough to keep the object when its Keeper goes.
    SceneObject& busy = SceneObject::Create("busy");
    busy.AddComponent<Marker>();
    Keeper& withMarker = busy.AddComponent<Keeper>();
    SceneObject& parent = SceneObject::Create("parent");
    Keeper& withChild = parent.AddComponent<Keeper>();
    SceneObject::Create("child").GetTransform().SetParent(&parent.GetTransform());
    Engine::Ref<SceneObject> busyRef(&busy), parentRef(&parent);
    Engine::Destroy(&withMarker);
    Engine::Destroy(&withChild);
    Step(2);
    EXPECT_TRUE(busyRef);
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SingletonTest, PlainSingletonsAreMadeOncePerType)
{
    // Atomic because the factory may run on any of the four threads. The vector needs no lock,
    // since each thread writes only its own element.
    std::atomic<int> made{0};
    std::vector<std::thread> threads;
    std::vector<std::shared_ptr<int>> seen(4);
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            seen[i] = SingletonUtility::GetInstance<int>([&] {
                ++made;
                return std::make_shared<int>(7);
            });
        });
    for (auto& thread : threads)
        thread.join();
    // One factory call and four equal pointers: threads that lose the race receive the winner's
    // object.
    EXPECT_EQ(made.load(), 1);
    for (const auto& value : seen)
        EXPECT_EQ(value, seen[0]);
    SingletonUtility::ResetInstances();
    EXPECT_EQ(&PlainSingletons::Singleton<std::string>::Instance(),
              &PlainSingletons::Singleton<std::string>::Instance());
}

TEST_F(SingletonTest, MarkedClassesAreListedByShortName)
{
    std::vector<std::string> names = SingletonAttribute::GetListOfSingletonClassNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Keeper"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Radar"), 0);
}

TEST_F(SingletonTest, DataAssetSingletonsLoadAtTheBareClassName)
{
    // This failure must not stick, because the same call has to succeed once the file is written.
    EXPECT_THROW(Tuning::Instance(), std::runtime_error);
    // The path is the bare class name, while $type holds the full registered name.
    WriteAsset("Tuning", R"({"$type": "Tests.Singletons.Tuning", "speed": 4})");
    Engine::Ref<Tuning> tuning = Tuning::Instance();
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->speed, 4);
    EXPECT_TRUE(Tuning::InstanceExists());
    tuning->Unregister();
    EXPECT_FALSE(Tuning::InstanceExists());
}

TEST_F(SingletonTest, SerializableSingletonsAreReadFromTheSaveSystem)
{
    using Keelhart::Modules::Saving::Runtime::SaveManager;
    SaveManager::SetService(std::make_shared<Keelhart::Modules::Saving::Runtime::Services::PreferencesSaveService>());
    std::shared_ptr<Profile> created;
    // With nothing saved, Instance gives an empty pointer and does not throw as Radar's does.
    EXPECT_FALSE(Profile::Instance());
    EXPECT_TRUE(Profile::TryCreate(created));
    ASSERT_TRUE(created);

    Profile saved;
    saved.level = 9;
    ASSERT_TRUE(SaveManager::Save("Profile", saved));
    // Once a save exists TryCreate refuses, and it also empties the pointer passed in, which still
    // held the object from the first call.
    EXPECT_FALSE(Profile::TryCreate(created));
    EXPECT_FALSE(created);
    ASSERT_TRUE(Profile::Instance());
    EXPECT_EQ(Profile::Instance()->level, 9);
}
