/*
 * Checks the skins manager from ownership and selection to the objects that follow them. The
 * manager keeps its data in memory and writes it to one save entry, and Reset drops the memory so
 * that the next read comes from the save. Skins are numbered by their entry in the configuration,
 * and each entry can hold one look per visual. The reward, the selector and the scene variant
 * refer to a look, which the manager maps back to its entry's index.
 */
#include "engine/resources/template.h"
#include "meta/skins/unlock_skin.h"
#include "services/save/save_manager.h"

#include "skin_test.h"

using namespace Engine;
using Core::Meta::Skins::SkinsManager;
using Core::Meta::Skins::SkinVariant;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::UnlockSkin;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::Modules::Visual::Runtime::VisualManager;

namespace {
// Shows the saved data itself, not the manager's memory, as "[opened] selected". With nothing
// saved the fallback gives "[-1] -1", which no expected text matches.
std::string Stored()
{
    auto data = SaveManager::Load(SkinsManager::SaveDataKey, SkinsManager::SaveData{{-1}, -1.0f, -1});
    std::string text = "[";
    for (int index : data.OpenedIndexes)
        text += (text.size() > 1 ? "," : "") + std::to_string(index);
    return text + "] " + std::to_string(data.SelectedIndex);
}
} // namespace

TEST_F(SkinTest, AFreshDeviceOwnsAndSelectsTheStartSkinAndOwnershipPersists)
{
    // A start index of 2 instead of 0 shows that the start skin comes from the configuration.
    WriteSkins(4, 2);

    EXPECT_TRUE(SkinsManager::IsSkinOpen(2));
    EXPECT_FALSE(SkinsManager::IsSkinOpen(0));
    EXPECT_EQ(Stored(), "[2] 2");

    SkinsManager::OpenSkin(3);
    // A marker is put in the save behind the manager's back. If the second OpenSkin(3) wrote
    // anything, the marker would be replaced by the manager's own data.
    SaveManager::Save(SkinsManager::SaveDataKey, SkinsManager::SaveData{{9}, 0.0f, 9});
    SkinsManager::OpenSkin(3); // owned already: nothing is written
    EXPECT_EQ(Stored(), "[9] 9");
    // Skins 2 and 3 are open, so a total of 2 is reached and a total of 3 is not.
    EXPECT_TRUE(SkinsManager::IsAllSkinOpened(2));
    EXPECT_FALSE(SkinsManager::IsAllSkinOpened(3));

    // This change writes the whole data from memory, which replaces the marker: the save holds 2
    // and 3 again after the reset.
    SkinsManager::SetNextSkinProgress(0.5f);
    SkinsManager::Reset(); // a restart
    EXPECT_EQ(Stored(), "[2,3] 2");
    EXPECT_FLOAT_EQ(SkinsManager::NextSkinProgress(), 0.5f);
    EXPECT_TRUE(SkinsManager::IsSkinOpen(3));
}

TEST_F(SkinTest, TheSelectionIsSavedAndAnnouncedWithTheLookOfTheSelectedVisual)
{
    std::vector<std::string> announced;
    auto onChange =
        SkinsManager::SelectedSkinChange.Subscribe([&](SkinData* skin) { announced.push_back(NameOf(skin)); });

    SkinsManager::SetSelectedSkinIndex(1);
    // Changing the visual between the two selections makes the same call announce a Day look first
    // and a Night look second. The change itself announces nothing, since the list ends with two
    // entries.
    VisualManager::SetSelectedVisual(Visual("Night"));
    SkinsManager::SetSelectedSkinIndex(3);
    SkinsManager::Reset();

    EXPECT_EQ(announced, (std::vector<std::string>{"Skin1Day", "Skin3Night"}));
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 3);
    EXPECT_EQ(NameOf(SkinsManager::SelectedSkin()), "Skin3Night");
}

TEST_F(SkinTest, LookupsGiveOneLookPerEntryInEntryOrder)
{
    // Three skins, where entry 1 has no Night look.
    WriteSkins(3, 0, 1);
    auto& config = SkinsManager::Config();

    struct Case {
        const char* visual;
        std::vector<std::string> looks;
    };
    // The missing look stays in the list as null, so a position in the list still equals the
    // skin's index.
    for (const Case& c :
         {Case{"Day", {"Skin0Day", "Skin1Day", "Skin2Day"}}, Case{"Night", {"Skin0Night", "null", "Skin2Night"}}}) {
        SCOPED_TRACE(c.visual);
        std::vector<std::string> looks;
        for (SkinData* skin : config.GetAllSkins(Visual(c.visual)))
            looks.push_back(NameOf(skin));
        EXPECT_EQ(looks, c.looks);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "no look"), 1);
    // A look is found under any visual, and both looks of an entry give the same index.
    EXPECT_EQ(config.GetSkinIndex(Look(2, "Night")), 2);
    EXPECT_EQ(NameOf(config.GetSkin(2, Visual("Night"))), "Skin2Night");

    try {
        config.GetSkin(1, Visual("Night"));
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Visual not found: Night");
    }
    // This skin is a valid asset but is in no entry of the configuration, so asking for its index
    // has to throw.
    WriteAsset("TestSkins/Stray", R"({"$type": "Keelhart.Meta.Runtime.Skins.Configuration.SkinData"})");
    try {
        config.GetSkinIndex(Resources::Load<SkinData>("TestSkins/Stray"));
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Skin not found: Stray");
    }
    // Three entries have the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(config.GetSkin(3, Visual("Day")), std::out_of_range);
}

TEST_F(SkinTest, TheUnlockRewardOpensItsSkinAndTheSelectorSelectsIt)
{
    UnlockSkin reward;
    reward.SkinData = Ref<SkinData>(Look(3, "Night"));
    EXPECT_FALSE(reward.IsLocked());

    reward.TakeReward();

    EXPECT_TRUE(SkinsManager::IsSkinOpen(3));
    EXPECT_TRUE(reward.IsLocked()); // true once open, as its callers read it
    Core::Meta::Shop::Selectors::SkinSelect select;
    // The reward used the Night look and the selector uses the Day look of the same entry.
    // Ownership and selection belong to the entry, so both reach index 3.
    select.Skin = Ref<SkinData>(Look(3, "Day"));
    // Opening a skin does not select it; the start skin is still the selected one here.
    EXPECT_FALSE(select.IsSelected());
    select.Select();
    EXPECT_TRUE(select.IsSelected());
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 3);
}

TEST_F(SkinTest, ASkinVariantShowsItsObjectOnlyWhileItsSkinIsSelected)
{
    // The variant is tied to one look of skin 1. Skin 0 is selected at the start, so the object
    // hides itself on its first step.
    WriteAsset("TestSkins/Hat", R"({"$type": "Engine.Template", "root": {"name": "Hat", "components": [
        {"$type": "Core.Meta.Skins.SkinVariant", "_attachedSkin": {"$asset": "TestSkins/Skin1Day"}}]}})");
    SceneObject& object = *Resources::Load<Template>("TestSkins/Hat")->Instantiate();
    Step();
    EXPECT_FALSE(object.IsActiveSelf());

    // The object is inactive at this point, so the variant must keep listening while it is hidden,
    // or it could never show itself again.
    SkinsManager::SetSelectedSkinIndex(1);
    EXPECT_TRUE(object.IsActiveSelf());
    SkinsManager::SetSelectedSkinIndex(2);
    EXPECT_FALSE(object.IsActiveSelf());
}
