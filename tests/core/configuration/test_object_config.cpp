/*
 * Checks how configuration classes find, cache and report their JSON assets. A test writes a file
 * under Configs/ whose "$type" names a registered class, then calls Instance() and looks at the
 * object, the load count, the log or the exception text. The asset path comes from the short class
 * name, while the registered full name tells apart two classes that share it. The locator test
 * builds a registry of its own, and the attribute test at the end needs neither assets nor a
 * fixture.
 */
#include "core/configuration/config_attributes.h"
#include "core/configuration/object_config.h"
#include "core/configuration/object_config_factory.h"
#include "core/configuration/object_config_locator.h"
#include "core/register_core_types.h"
#include "engine/resources/template.h"
#include "engine/types/register_engine_types.h"

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Modules::Configuration::Runtime;
using SO::ObjectConfig;

namespace Keelhart::Test::A {
// Not final, so that a derived configuration can be registered on top of it. Its short name is the
// same as that of the class in namespace B, so both look for Configs/ProbeConfig.
class ProbeConfig : public ObjectConfig<ProbeConfig> {
    ENG_OBJECT(ProbeConfig, ObjectConfig<ProbeConfig>)
public:
    // A file that omits the field leaves 15, which the reload test uses to recognise a fresh
    // object.
    float WaveTime = 15.0f;
    static void Bind(TypeBuilder<ProbeConfig>& type) { type.Field("WaveTime", &ProbeConfig::WaveTime); }
};
// Adds no ObjectConfig base of its own, so the Instance() it inherits is still that of
// ProbeConfig.
class DerivedProbeConfig final : public ProbeConfig {
    ENG_OBJECT(DerivedProbeConfig, ProbeConfig)
};
} // namespace Keelhart::Test::A

namespace Keelhart::Test::B {
class ProbeConfig final : public ObjectConfig<ProbeConfig> {
    ENG_OBJECT(ProbeConfig, ObjectConfig<ProbeConfig>)
};
} // namespace Keelhart::Test::B

namespace {

using ProbeA = Keelhart::Test::A::ProbeConfig;
using ProbeB = Keelhart::Test::B::ProbeConfig;

class ShopProbeConfig final : public ObjectConfig<ShopProbeConfig> {
    ENG_OBJECT(ShopProbeConfig, ObjectConfig<ShopProbeConfig>)
};

/// Abstract: has no factory, so it is no configuration of its own.
class MiddleConfig : public ObjectConfig<MiddleConfig> {
    ENG_OBJECT(MiddleConfig, ObjectConfig<MiddleConfig>)
public:
    virtual void Apply() = 0;
};

class ObjectConfigTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        TypeRegistry& main = TypeRegistry::Main();
        // These names are what "$type" must spell in the assets. The two ProbeConfig classes
        // differ only here.
        main.Register<ProbeA>("Keelhart.Test.A.ProbeConfig");
        main.Register<ProbeB>("Keelhart.Test.B.ProbeConfig");
        main.Register<ShopProbeConfig>("Keelhart.Test.ShopProbeConfig");
    }
    // Turns the outcome of a call into text to compare. A call that doesn't throw gives "no
    // exception", so a failed comparison shows what happened.
    static std::string Message(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no exception";
    }
};

} // namespace

TEST_F(ObjectConfigTest, TwoReadsGiveTheSameAssetFromOneLoad)
{
    // 20 differs from the default of 15, so the check below proves the value came from the file.
    WriteAsset("Configs/ProbeConfig", R"({"$type": "Keelhart.Test.A.ProbeConfig", "WaveTime": 20})");
    const Ref<ProbeA>& first = ProbeA::Instance();
    ASSERT_TRUE(first);
    ProbeA* object = first.Get();
    EXPECT_EQ(ProbeA::Instance().Get(), object);
    EXPECT_EQ(Resources::GetLoadCount(), 1);
    EXPECT_EQ(object->WaveTime, 20.0f);
    EXPECT_EQ(ProbeA::GetConfig().Get(), object);
}

TEST_F(ObjectConfigTest, ADestroyedAssetIsLoadedAgainAndRecached)
{
    WriteAsset("Configs/ProbeConfig", R"({"$type": "Keelhart.Test.A.ProbeConfig"})");
    Ref<ProbeA> first = ProbeA::Instance();
    // Changes only the loaded object, not the file. Reading 15 later therefore means a new object,
    // not the old one.
    first->WaveTime = 1.0f;
    DestroyImmediate(first.Get());
    // The reference turns false once its target is destroyed, although nobody reassigned it.
    EXPECT_FALSE(first);

    Ref<ProbeA> second = ProbeA::Instance();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->WaveTime, 15.0f) << "a fresh object from the file";
    EXPECT_EQ(Resources::GetLoadCount(), 2);
    using Factory = Keelhart::Modules::Utils::Singletons::Runtime::Engine::Utils::DataAssetFactory<ObjectConfig<>>;
    // The reloaded object has to replace the dead one in the cache, or each later access would
    // load again.
    EXPECT_EQ(Factory::GetCached(ProbeA::TypeCache()).Get(), second.Get());
}

TEST_F(ObjectConfigTest, AMissingAssetFailsOnEachAccessUntilItAppears)
{
    const std::string expected = "Name Keelhart.Test.ShopProbeConfig is taken! (looked for the asset "
                                 "Configs/ShopProbeConfig at " +
                                 (Application::DataPath() / "Resources/Configs/ShopProbeConfig.json").string() + ")";
    EXPECT_EQ(Message([] { ShopProbeConfig::Instance(); }), expected);
    // The second call must throw the same message: a failed lookup isn't remembered as an empty
    // result.
    EXPECT_EQ(Message([] { ShopProbeConfig::Instance(); }), expected);
    // No reset comes between writing the file and the next access, so the lookup has to try the
    // file again.
    WriteAsset("Configs/ShopProbeConfig", R"({"$type": "Keelhart.Test.ShopProbeConfig"})");
    EXPECT_TRUE(ShopProbeConfig::Instance());

    WriteAsset("Configs/ProbeConfig", R"({"$type": "Engine.Template"})");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text.
    EXPECT_EQ(Message([] { ProbeA::Instance(); }).rfind("Name Keelhart.Test.A.ProbeConfig is taken! (looked for", 0), 0)
        << "a resource that is no configuration counts as nothing";
}

TEST_F(ObjectConfigTest, AnAssetOfTheOtherSameNamedClassLeavesInstanceEmpty)
{
    WriteAsset("Configs/ProbeConfig", R"({"$type": "Keelhart.Test.B.ProbeConfig"})");
    // The file does hold a configuration, only of the wrong class, so the result is an empty
    // reference and not an exception. The second call shows that the error is logged once.
    EXPECT_FALSE(ProbeA::Instance());
    EXPECT_FALSE(ProbeA::Instance());
    EXPECT_EQ(log.Count(LogLevel::Error, "Configs/ProbeConfig holds a Keelhart.Test.B.ProbeConfig, not a "
                                         "Keelhart.Test.A.ProbeConfig"),
              1);
    // The empty reference throws only when it is dereferenced.
    EXPECT_THROW(static_cast<void>(ProbeA::Instance()->WaveTime), MissingReferenceError);
    ASSERT_TRUE(ProbeB::Instance());
    EXPECT_EQ(Resources::GetLoadCount(), 1) << "both classes share the cached asset";

    // The reset forgets that the mismatch was reported. The log keeps its first entry, so the
    // count rises from 1 to 2.
    Engine::StaticState::ResetAll(); // as between tests: the next one hears of it too
    EXPECT_FALSE(ProbeA::Instance());
    EXPECT_EQ(log.Count(LogLevel::Error, "Configs/ProbeConfig holds a Keelhart.Test.B.ProbeConfig"), 2);
}

TEST_F(ObjectConfigTest, GetAllConfigsListsConcreteClassesInRegistrationOrder)
{
    // A local registry limits the listing to the types registered here, whatever the main one
    // holds.
    TypeRegistry registry;
    RegisterEngineTypes(registry);
    Tidewall::RegisterCoreTypes(registry);
    registry.Register<ShopProbeConfig>("Keelhart.Test.ShopProbeConfig");
    registry.Register<MiddleConfig>("Keelhart.Test.MiddleConfig");
    registry.Register<ProbeA>("Keelhart.Test.A.ProbeConfig");
    registry.Register<Template>("Engine.Template");

    // One missing asset fails the whole listing. Neither file exists yet, and the message names
    // ShopProbeConfig because it was registered first.
    EXPECT_EQ(Message([&] {
                  Utils::ObjectConfigLocator::GetAllConfigs(registry);
              }).rfind("Name Keelhart.Test.ShopProbeConfig is taken! (looked for", 0),
              0);
    WriteAsset("Configs/ShopProbeConfig", R"({"$type": "Keelhart.Test.ShopProbeConfig"})");
    WriteAsset("Configs/ProbeConfig", R"({"$type": "Keelhart.Test.A.ProbeConfig"})");
    auto all = Utils::ObjectConfigLocator::GetAllConfigs(registry);
    ASSERT_EQ(all.size(), 2u);
    // Sorting by name would put ProbeConfig first, so this order can only come from registration.
    EXPECT_EQ(all[0]->GetTypeName(), "ShopProbeConfig");
    EXPECT_EQ(all[1]->GetTypeName(), "ProbeConfig");

    // Asking for ProbeA also takes in classes derived from it and leaves ShopProbeConfig out. The
    // derived class has no asset of its own, so both entries are the same object.
    registry.Register<Keelhart::Test::A::DerivedProbeConfig>("Keelhart.Test.A.DerivedProbeConfig");
    auto probes = Utils::ObjectConfigLocator::GetAllConfigs<ProbeA>(registry);
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0], ProbeA::Instance());
    EXPECT_EQ(probes[1], ProbeA::Instance());
}

TEST(ConfigAttributeTest, CompareToOrdersByOrderIdThenName)
{
    using Attributes::ConfigAttribute;
    using Attributes::ConfigGroupAttribute;
    struct Case {
        ConfigAttribute self;
        // A pointer to the base type, so that a case can pass null or another kind of attribute.
        const TypeAttribute* other;
        int expected;
    };
    // Has no order id and sorts behind any attribute that has one, even 5.
    ConfigAttribute undefined("Zed");
    ConfigAttribute first("B", 1);
    ConfigAttribute alsoFirst("A", 1);
    ConfigAttribute second("A", 2);
    ConfigGroupAttribute group("Meta");
    // Null and a group attribute sort after a configuration. An explicit -1 is an ordinary id,
    // ahead of 1. With the same name "A", 3 against 2 gives 1; with equal ids the names decide,
    // and case counts: "a" comes after "A".
    const Case cases[] = {
        {ConfigAttribute("A", 1), nullptr, -1},    {ConfigAttribute("A", 1), &group, -1},
        {ConfigAttribute("A", 5), &undefined, -1}, {ConfigAttribute("A", -1), &undefined, -1},
        {ConfigAttribute("A", -1), &first, -1},    {ConfigAttribute("A", 1), &second, -1},
        {ConfigAttribute("A", 3), &second, 1},     {ConfigAttribute("A", 1), &first, -1},
        {ConfigAttribute("C", 1), &first, 1},      {ConfigAttribute("B", 1), &first, 0},
        {ConfigAttribute("a", 1), &alsoFirst, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.self.CompareTo(c.other), c.expected) << c.self.Name;
    EXPECT_EQ(ConfigGroupAttribute().Name, "Core");
}
