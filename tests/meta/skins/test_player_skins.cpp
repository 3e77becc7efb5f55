/*
 * Checks how the player's skin switcher picks, shows, saves and locks skins. Each test builds a
 * player with three skins, and one step starts the switcher, which reads the saved skin ID and
 * turns it into a position. Moving to another skin swaps the visible part, and the ID is saved
 * when that skin is not locked. Locks are stored separately, as text under a key that contains the
 * skin's ID. The saved ID therefore has to be set before the switcher starts.
 */
#include "engine/render/renderer.h"
#include "gameplay/game_loop/player_stats.h"
#include "meta/skins/player_skins.h"
#include "services/save/save_manager.h"

#include "support/game_test.h"

using namespace Engine;
using Keelhart::Modules::Saving::Runtime::SaveManager;

namespace {

class PlayerSkinsTest : public GameTest {
protected:
    /// A switcher over skins with the IDs 10, 20, 30 (the one at `lockedAtStart` locked on a fresh
    /// device), each with one part object holding a renderer.
    PlayerSkins& Make(int lockedAtStart = -1)
    {
        SceneObject& player = SceneObject::Create("Player");
        auto& skins = player.AddComponent<PlayerSkins>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& part = SceneObject::Create("Part" + std::to_string(i));
            part.GetTransform().SetParent(&player.GetTransform());
            auto& renderer = part.AddComponent<MeshRenderer>();
            SkinContainer container;
            // The IDs 10, 20 and 30 differ from the positions 0, 1 and 2, so code that mixes up
            // the two fails the tests.
            container.ID = (i + 1) * 10;
            // The default of -1 matches no position, so no skin is locked unless a test asks for
            // it.
            container.isStartLocked = i == lockedAtStart;
            container.skinPack.push_back(
                {Ref<SceneObject>(&part), Ref<Renderer>(&renderer), Material::Create("Look" + std::to_string(i))});
            skins.containers.push_back(std::move(container));
            // Every part is on the list of objects to hide, so a switch can hide them all and then
            // show the parts of the chosen skin.
            skins.allDeactivateObjects.emplace_back(&part);
            parts.push_back(&part);
        }
        return skins;
    }
    /// Which parts are shown, as "101" for the first and the last.
    std::string Shown() const
    {
        std::string shown;
        for (SceneObject* part : parts)
            shown += part->IsActiveSelf() ? '1' : '0';
        return shown;
    }

    // Borrowed pointers in skin order. They must be cleared when the player is destroyed, because
    // the parts are its children and go with it.
    std::vector<SceneObject*> parts;
};

} // namespace

TEST_F(PlayerSkinsTest, StartSelectsTheSavedSkinOrSavesTheFirst)
{
    struct Case {
        int saved;
        int position;
        int savedAfter;
    };
    // 20 and 30 are found at positions 1 and 2 and stay saved. 99 belongs to no skin, so position
    // 0 is taken and its ID, 10, replaces the saved value.
    for (const Case c : {Case{20, 1, 20}, Case{30, 2, 30}, Case{99, 0, 10}}) {
        SCOPED_TRACE(c.saved);
        GlobalParameters::SetSkinID(c.saved);
        PlayerSkins& skins = Make();
        Step();
        EXPECT_EQ(skins.selectedIndex, c.position);
        EXPECT_EQ(GlobalParameters::GetSkinID(), c.savedAfter);
        EXPECT_EQ(PlayerSkins::Instance().Get(), &skins);
        EXPECT_EQ(Shown(), "111"); // start shows and hides nothing
        // The player is destroyed before the next case, so that the instance check there sees the
        // new switcher, and the part pointers are dropped with it.
        DestroyImmediate(&skins.GetSceneObject());
        parts.clear();
    }
}

TEST_F(PlayerSkinsTest, NextAndPreviousWrapRoundTheSkins)
{
    PlayerSkins& skins = Make();
    Step();
    struct Move {
        bool next;
        int position;
        const char* shown;
    };
    // Starts from position 0: one step back wraps to 2, and a step forward from 2 wraps to 0.
    // After each move exactly one part is shown.
    for (const Move m : {Move{false, 2, "001"}, Move{true, 0, "100"}, Move{true, 1, "010"}, Move{true, 2, "001"},
                         Move{true, 0, "100"}}) {
        if (m.next)
            skins.NextSkin();
        else
            skins.PreviousSkin();
        EXPECT_EQ(skins.selectedIndex, m.position);
        EXPECT_EQ(Shown(), m.shown);
    }
}

TEST_F(PlayerSkinsTest, ALockedSkinIsOnlyPreviewedAndAnOwnedOneIsSaved)
{
    // Locks the skin at position 1, which has the ID 20. The start saves 10, the value that must
    // survive the preview.
    PlayerSkins& skins = Make(1);
    Step();
    auto original = skins.containers[1].skinPack[0].material;

    skins.NextSkin();
    EXPECT_EQ(Shown(), "010");
    EXPECT_EQ(GlobalParameters::GetSkinID(), 10) << "a locked skin is not saved";
    auto shown = skins.containers[1].skinPack[0].renderer->GetSharedMaterial();
    ASSERT_NE(shown, nullptr);
    // The renderer gets a copy of the material, so changes made for a locked preview do not reach
    // the material kept in the container.
    EXPECT_NE(shown, original);
    EXPECT_EQ(shown->GetName(), original->GetName() + " (Instance)");
    skins.UpdateSelected();
    EXPECT_NE(skins.containers[1].skinPack[0].renderer->GetSharedMaterial(), shown) << "a fresh copy each time";

    // Unlocking writes the lock to the save at once, as the text "False". The saved skin changes
    // with the next UpdateSelected, which now finds the same position unlocked and stores 20.
    skins.containers[1].SetIsLocked(false);
    EXPECT_EQ(SaveManager::Load("SKIN_LOCKED_20", std::string()), "False");
    skins.UpdateSelected();
    EXPECT_EQ(GlobalParameters::GetSkinID(), 20);
    EXPECT_EQ(Shown(), "010");
}

TEST_F(PlayerSkinsTest, TheLockReadsTheStoredTextOrTheStartFlag)
{
    struct Case {
        bool startLocked;
        const char* stored; // null: nothing stored
        bool locked;
    };
    // Stored text wins over the start flag in both directions and is read without regard to case.
    // Text that is neither true nor false falls back to the flag, so "broken" with a locked start
    // stays locked.
    for (const Case c : {Case{true, nullptr, true}, Case{false, nullptr, false}, Case{false, "True", true},
                         Case{true, "false", false}, Case{true, "broken", true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing");
        // All cases share the ID 5, so the value left by the previous case is removed first.
        SaveManager::DeleteKey("SKIN_LOCKED_5");
        if (c.stored) SaveManager::Save("SKIN_LOCKED_5", std::string(c.stored));
        SkinContainer container;
        container.ID = 5;
        container.isStartLocked = c.startLocked;
        EXPECT_EQ(container.GetIsLocked(), c.locked);
    }
    // Just the "broken" case warns; a missing value is normal and stays silent.
    EXPECT_EQ(log.Count(LogLevel::Warning, "SKIN_LOCKED_5"), 1);
}
