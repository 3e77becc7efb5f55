/*
 * Opens the real skins popup over generated skins and checks its paging, choosing and buying.
 * Starting the popup lays the skins out in pages of four and turns to the page of the selected
 * skin. A click chooses a skin inside the popup: an owned skin is also selected in the manager,
 * while a closed one waits for the buy button. The skin files and the selected index must
 * therefore be in place before the popup starts.
 */
#include "engine/resources/template.h"
#include "engine/ui/canvas.h"
#include "meta/skins/skins_popup.h"
#include "services/save/save_manager.h"

#include "skin_test.h"

using namespace Engine;
using Core::UI::Skins::SkinElement;
using Core::UI::Skins::SkinsPageIndicator;
using Core::UI::Skins::SkinsPopup;

namespace {

class SkinsPopupTest : public SkinTest {
protected:
    /// The shipped popup over `count` test skins, started.
    SkinsPopup& Open(int count)
    {
        // The configuration is written before the popup is created, since the popup builds its
        // elements from it when the step below starts it.
        WriteSkins(count, 0);
        SceneObject* object = Resources::Load<Template>("Templates/Popups/Meta/SkinsPopup")->Instantiate();
        Step();
        return *object->GetComponent<SkinsPopup>();
    }
    // The path is relative to the popup's content object and must exist, because the result is
    // dereferenced directly.
    static SceneObject& Find(SkinsPopup& popup, const std::string& path)
    {
        return popup.GetTransform().Find("Body/Content/" + path)->GetSceneObject();
    }
    /// A click on skin element `index` (its button selects its selection item).
    static void Click(SkinsPopup& popup, size_t index) { popup.GetSkins()[index]->GetComponent<Button>()->Press(); }
    static bool PriceShown(SkinsPopup& popup)
    {
        return Find(popup, "BuyButton/Price").GetComponent<CanvasGroup>()->GetAlpha() == 1.0f;
    }
    static std::string Text(SkinsPopup& popup, const std::string& path)
    {
        return Find(popup, path).GetComponent<TextLabel>()->GetText();
    }
};

} // namespace

TEST_F(SkinsPopupTest, SkinsFillPagesOfFourAndThePopupOpensOnTheSelectedSkinsPage)
{
    struct Case {
        int skins;
        int selected;
        std::vector<size_t> perPage;
        int page;
    };
    // The page is the selected index divided by four: 5 / 4 is 1 and 8 / 4 is 2. Eight skins fill
    // two pages exactly and must not add an empty third.
    for (const Case& c :
         {Case{9, 5, {4, 4, 1}, 1}, Case{8, 0, {4, 4}, 0}, Case{1, 0, {1}, 0}, Case{9, 8, {4, 4, 1}, 2}}) {
        SCOPED_TRACE(testing::Message() << c.skins << " skins, selected " << c.selected);
        // The manager's memory is dropped before the new data is set, and both happen before the
        // popup opens and reads the selected index.
        SkinsManager::Reset();
        SkinsManager::SetData({{c.selected}, 0.0f, c.selected});
        SkinsPopup& popup = Open(c.skins);

        EXPECT_EQ(popup.PagesCount(), static_cast<int>(c.perPage.size()));
        ASSERT_EQ(popup.GetPages().size(), c.perPage.size());
        for (size_t p = 0; p < c.perPage.size(); ++p)
            EXPECT_EQ(popup.GetPages()[p]->ChildCount(), c.perPage[p]) << "page " << p;
        ASSERT_EQ(popup.GetSkins().size(), static_cast<size_t>(c.skins));
        // Samples one skin and checks that it sits in the right page. With 9 or 8 skins it is skin
        // 5 on page 1; with a single skin the remainder gives skin 0 on page 0.
        EXPECT_EQ(&popup.GetSkins()[5 % c.skins]->GetSceneObject().GetTransform().GetParent()->GetSceneObject(),
                  popup.GetPages()[static_cast<size_t>(5 % c.skins / 4)].Get());
        EXPECT_EQ(popup.CurrentPage(), c.page);
        // The pager and the indicator hold page numbers of their own, so both are compared with
        // the popup's.
        EXPECT_EQ(Find(popup, "Scroll").GetComponent<ScrollPager>()->GetCurrentPage(), c.page);
        auto* indicator = Find(popup, "PageIndicator").GetComponent<SkinsPageIndicator>();
        EXPECT_EQ(indicator->GetPageCount(), static_cast<int>(c.perPage.size()));
        EXPECT_EQ(indicator->GetPage(), c.page);
        // Removes the popup so that the next case starts with a new one.
        DestroyImmediate(&popup.GetSceneObject());
    }
}

TEST_F(SkinsPopupTest, EachElementChoosesItsOwnSkinAndTheBuyButtonPaysForAClosedOne)
{
    SkinsPopup& popup = Open(9);
    // Skin prices are 100 times the index, so 650 gold pays for skin 6 at 600 but not for skin 7
    // at 700.
    Gold().SetCount(650);
    auto* buy = Find(popup, "BuyButton").GetComponent<Button>();

    Click(popup, 6);
    // The popup's chosen index and the manager's selected index are separate. For a closed skin
    // just the first one moves.
    EXPECT_EQ(popup.GetSelectedSkinIndex(), 6);
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 0) << "a closed skin is only chosen";
    EXPECT_EQ(Text(popup, "BuyButton/Price/Currency/Count"), "600");
    EXPECT_TRUE(PriceShown(popup));

    // Reads the green channel of the price text: 1 for white, 0 for red.
    auto countColour = [&] {
        return Find(popup, "BuyButton/Price/Currency/Count").GetComponent<TextLabel>()->GetColor().g;
    };
    EXPECT_EQ(countColour(), 1.0f) << "600 of 650 gold: affordable";
    Click(popup, 7);
    EXPECT_EQ(Text(popup, "BuyButton/Price/Currency/Count"), "700");
    EXPECT_EQ(countColour(), 0.0f) << "700 of 650 gold: red";
    buy->Press();
    EXPECT_FALSE(SkinsManager::IsSkinOpen(7)) << "700 gold is more than 650";
    EXPECT_EQ(Gold().Count(), 650);

    // Skin 6 has to be chosen again, because the button buys the chosen skin and that was 7. The
    // purchase leaves 650 - 600 = 50, opens the skin and selects it in one press.
    Click(popup, 6);
    buy->Press();
    EXPECT_EQ(Gold().Count(), 50);
    EXPECT_TRUE(SkinsManager::IsSkinOpen(6));
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 6);
    EXPECT_EQ(Text(popup, "BuyButton/Label"), "Selected");
    EXPECT_FALSE(PriceShown(popup));

    Click(popup, 0);
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 0) << "an owned skin is selected at once";
    Click(popup, 6);
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 6);
    // The reset makes the manager read the save again, so the purchase and the selection are shown
    // to be stored.
    SkinsManager::Reset(); // a restart
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 6);
    EXPECT_TRUE(SkinsManager::IsSkinOpen(6));
}
