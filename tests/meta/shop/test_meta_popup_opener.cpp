/*
 * Checks that the opener finds popups by their configured name and stacks them, using two popups
 * written for the test.
 */
#include "meta/shop/shop_popup.h"
#include "ui/popups/popup_fixture.h"

#include <stdexcept>

using Core::UI::Shop::MetaPopupOpener;

namespace {

class MetaPopupOpenerTest : public PopupTests::PopupTest {};

} // namespace

TEST_F(MetaPopupOpenerTest, OpensTheEntryOfItsNameOverWhatIsOpenAndRefusesAnUnknownName)
{
    WritePopup("Start", "Tests.Popups.TestPopup", TransformRootJson());
    WritePopup("Shop", "Tests.Popups.TestPopup", TransformRootJson());
    WriteConfig({"Start", "Shop"});
    auto& opener = Engine::SceneObject::Create("Buttons").AddComponent<MetaPopupOpener>();

    opener.Open("Start");
    opener.Open("Shop");
    Step();
    // Each popup brings its own background directly beneath it, so two open popups make four
    // children; the failed call below must leave this list unchanged.
    EXPECT_EQ(Children(), (std::vector<std::string>{"PopupBackground", "Start", "PopupBackground", "Shop"}));

    EXPECT_THROW(opener.Open("Missing"), std::exception);
    Step();
    EXPECT_EQ(Children(), (std::vector<std::string>{"PopupBackground", "Start", "PopupBackground", "Shop"}))
        << "an unknown name opens nothing";
}
