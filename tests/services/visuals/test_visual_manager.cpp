#include "engine/render/light.h"
#include "services/visuals/sky_parameters.h"
#include "services/visuals/visual_manager.h"
#include "services/visuals/visual_variant.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Modules::Visual::Runtime;
using Keelhart::Modules::Saving::Runtime::SaveManager;

namespace {

class VisualManagerTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (const char* name : {"Summer", "Autumn", "Winter", "Night"})
            WriteAsset(std::string("Test/Visuals/") + name,
                       R"({"$type": "Keelhart.Modules.Visual.Runtime.VisualData"})");
    }

    /// VisualConfig listing `names` with `start` shown first.
    void WriteConfig(const std::vector<std::string>& names, const std::string& start)
    {
        std::string list;
        for (const auto& name : names)
            list += (list.empty() ? "" : ", ") + Asset(name);
        WriteAsset("Configs/VisualConfig", R"({"$type": "Keelhart.Modules.Visual.Runtime.VisualConfig",
                   "_allVisualVatiantsInGame": [)" +
                                               list + R"(], "_selectedFromStart": )" + Asset(start) + "}");
    }
    static std::string Asset(const std::string& name) { return R"({"$asset": "Test/Visuals/)" + name + R"("})"; }
    static VisualData* Visual(const std::string& name) { return Resources::Load<VisualData>("Test/Visuals/" + name); }
    static std::string Selected()
    {
        VisualData* visual = VisualManager::SelectedVisual();
        return visual ? visual->GetName() : "none";
    }

    /// Names raised through OnChangeVisual since the last call.
    std::vector<std::string> TakeRaised() { return std::exchange(raised, {}); }
    void Listen()
    {
        onChange = VisualManager::OnChangeVisual.Subscribe(
            [this](VisualData* visual) { raised.push_back(visual->GetName()); });
    }

    std::vector<std::string> raised;
    Engine::Subscription<VisualData*> onChange;
};

} // namespace

TEST_F(VisualManagerTest, NothingSavedShowsTheStartVariantAndNextSavesPositionOne)
{
    WriteConfig({"Summer", "Autumn", "Winter"}, "Summer");
    Listen();
    EXPECT_EQ(Selected(), "Summer");
    VisualManager::NextVisual();
    EXPECT_EQ(SaveManager::Load(VisualManager::SaveKey, -1), 1);
    EXPECT_EQ(TakeRaised(), (std::vector<std::string>{"Autumn"}));
    EXPECT_EQ(Selected(), "Autumn");
}

TEST_F(VisualManagerTest, NextAndPreviousWrapRound)
{
    struct Case {
        std::vector<std::string> list;
        std::string start;
        int saved; // -1: nothing saved
        bool next;
        int expected;
    };
    const Case cases[] = {
        {{"Summer", "Autumn", "Winter"}, "Summer", 2, true, 0},
        {{"Summer", "Autumn", "Winter"}, "Summer", 0, false, 2},
        {{"Summer", "Autumn", "Winter"}, "Summer", 1, false, 0},
        {{"Summer", "Autumn", "Winter"}, "Night", -1, true, 1},
        {{"Summer", "Autumn", "Winter"}, "Night", -1, false, 2},
        {{"Summer"}, "Night", -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + (c.next ? " next from " : " previous from ") + std::to_string(c.saved));
        WriteConfig(c.list, c.start);
        VisualManager::Reset();
        DestroyImmediate(&VisualManager::Config()); // the next read loads the list just written
        SaveManager::DeleteKey(VisualManager::SaveKey);
        if (c.saved >= 0) SaveManager::Save(VisualManager::SaveKey, c.saved);
        c.next ? VisualManager::NextVisual() : VisualManager::PrevVisual();
        EXPECT_EQ(SaveManager::Load(VisualManager::SaveKey, -1), c.expected);
    }
}

TEST_F(VisualManagerTest, SelectingAgainSavesAndRaisesAgainAndAnUnlistedVariantIsRefused)
{
    WriteConfig({"Summer", "Autumn"}, "Summer");
    Listen();
    VisualManager::SetSelectedVisual(Visual("Autumn"));
    VisualManager::SetSelectedVisual(Visual("Autumn"));
    EXPECT_EQ(TakeRaised(), (std::vector<std::string>{"Autumn", "Autumn"}));
    try {
        VisualManager::SetSelectedVisual(Visual("Winter"));
        FAIL() << "expected the unlisted variant to be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Виузал Winter не задан в конфигах как используемый в игре!");
    }
    EXPECT_TRUE(TakeRaised().empty());
    EXPECT_EQ(SaveManager::Load(VisualManager::SaveKey, -1), 1);
}

TEST_F(VisualManagerTest, ASavedPositionOutsideAShorterListFallsBackToTheStartVariant)
{
    WriteConfig({"Summer", "Autumn"}, "Winter");
    SaveManager::Save(VisualManager::SaveKey, 5);
    EXPECT_EQ(Selected(), "Winter");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    VisualManager::NextVisual();
    EXPECT_EQ(Selected(), "Autumn");
}

TEST_F(VisualManagerTest, AnEmptyListChangesNothing)
{
    WriteConfig({}, "Summer");
    Listen();
    VisualManager::NextVisual();
    VisualManager::PrevVisual();
    EXPECT_FALSE(SaveManager::HasKey(VisualManager::SaveKey));
    EXPECT_TRUE(TakeRaised().empty());
    EXPECT_EQ(Selected(), "Summer");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(VisualManagerTest, ExactlyOneVariantObjectIsShownAndFollowsTheSelection)
{
    WriteConfig({"Summer", "Autumn", "Winter"}, "Summer");
    WriteAsset("Test/Templates/Variants", R"({"$type": "Engine.Template", "root": {"name": "Variants", "children": [
      {"name": "Summer", "components": [{"$type": "Keelhart.Modules.Visual.Runtime.VisualVariant", "_visual": {"$asset": "Test/Visuals/Summer"}}]},
      {"name": "Autumn", "components": [{"$type": "Keelhart.Modules.Visual.Runtime.VisualVariant", "_visual": {"$asset": "Test/Visuals/Autumn"}}]},
      {"name": "Winter", "components": [{"$type": "Keelhart.Modules.Visual.Runtime.VisualVariant", "_visual": {"$asset": "Test/Visuals/Winter"}}]}]}})");
    SceneObject* variants = Resources::Load<Template>("Test/Templates/Variants")->Instantiate();
    ASSERT_NE(variants, nullptr);
    auto shown = [&] {
        std::string names;
        for (Transform* child : variants->GetTransform().GetChildren())
            if (child->GetSceneObject().IsActiveSelf()) names += child->GetName();
        return names;
    };
    Step();
    EXPECT_EQ(shown(), "Summer");
    VisualManager::NextVisual();
    EXPECT_EQ(shown(), "Autumn");
    VisualManager::PrevVisual();
    VisualManager::PrevVisual();
    EXPECT_EQ(shown(), "Winter");

    // Destroyed variants stop listening.
    DestroyImmediate(variants);
    VisualManager::NextVisual();
    EXPECT_EQ(Errors(), 0);
}

TEST_F(VisualManagerTest, UnlockableVariantsKeepTheirLockAsText)
{
    WriteAsset("Test/Visuals/Locked", R"({"$type": "Keelhart.Modules.Visual.Runtime.UnlockableVisualData",
                                           "ID": "ice", "IsLockedAtStart": true})");
    auto* visual = Resources::Load<UnlockableVisualData>("Test/Visuals/Locked");
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->GetLevelsToUnlock(), 8);
    EXPECT_TRUE(visual->GetIsLocked());
    visual->SetIsLocked(false);
    EXPECT_EQ(SaveManager::Load("ice_locked", ""), "False");
    EXPECT_FALSE(visual->GetIsLocked());
    EXPECT_EQ(UnlockableVisualData::GetCurrentSelectedID(), "-1");
    visual->SetProgress(3);
    EXPECT_EQ(SaveManager::Load("PROGRESS_SELECTED_ice", 0), 3);
}

TEST_F(VisualManagerTest, TheSkyboxHandlerGivesTheSkyACopy)
{
    auto& handler = SceneObject::Create("Sky").AddComponent<SkyboxHandler>();
    SkyParameters off;
    off.Enabled = false;
    off.Material = Material::Create("Dusk");
    handler.Init(off);
    EXPECT_EQ(RenderSettings::Get().skybox, nullptr);

    SkyParameters on;
    on.Material = Material::Create("Dawn", Color(1, 0.5f, 0.2f, 1));
    handler.Init(on);
    ASSERT_NE(RenderSettings::Get().skybox, nullptr);
    EXPECT_NE(RenderSettings::Get().skybox, on.Material);
    EXPECT_EQ(RenderSettings::Get().skybox->GetColor(), on.Material->GetColor());
    EXPECT_EQ(handler.GetMaterial(), RenderSettings::Get().skybox);
    handler.SetMaterial(nullptr);
    EXPECT_EQ(handler.GetMaterial(), RenderSettings::Get().skybox);
}
