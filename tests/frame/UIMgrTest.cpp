/*
 * Opens and closes small panels through the UI manager and checks which object it hands back,
 * where that object hangs and when it is gone. The manager finds a template by the panel's type
 * name with "P_" before it, so empty structs are enough to tell panels apart. A Ref turns false
 * once its panel is destroyed, which the tests look at after a Step.
 */
#include "frame/ui/UIMgr.h"
#include "support/frame/ContentOverlay.h"
#include "support/frame/FrameTest.h"

#include <gmock/gmock.h>

using namespace QZFrame;
using Engine::Ref;
using enum UILayerType;

namespace
{

struct Shop : UIBase
{
};

struct Rank : UIBase
{
};

struct Unknown : UIBase
{
};

class UIMgrTest : public Testing::FrameTest
{
protected:
    // Both names lead to one template, and P_Unknown is left out on purpose. Its small size and
    // offset show that opening stretches a panel over the canvas.
    Testing::ContentOverlay content{{{"Config/ResourcesPath.json", R"({"P_Shop": "Panel", "P_Rank": "Panel"})"},
                                     {"Panel.xml", R"(<Object name="Panel" pos="5 5" size="10"/>)"}}};
    UIMgr& ui = *QZEntry::UI;
};

TEST_F(UIMgrTest, OpeningAgainBringsTheSamePanelToTheFrontOfTheNewLayer)
{
    Shop* shop = ui.OpenUI<Shop>(Bottom);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->GetObject().Size(), Engine::Vec2(750, 1334));
    ui.OpenUI<Rank>(Top);

    EXPECT_EQ(ui.OpenUI<Shop>(Top, true), shop);
    EXPECT_EQ(&Canvas().At("UIRoot/Top").Child(1), &shop->GetObject());
    // Reopening moves the object but keeps the layer and the auto-close flag of the first opening.
    EXPECT_EQ(shop->layer, Bottom);
    EXPECT_FALSE(shop->autoClose);
}

TEST_F(UIMgrTest, OpeningClosesTheAutoClosePanelsFromItsLayerUpToAlert)
{
    // The first panel goes when second <= first <= Alert: Center stays under a new Top panel, and
    // Tip lies above the range.
    const struct
    {
        UILayerType first, second;
        bool stays;
    } cases[] = {{Center, Bottom, false}, {Center, Center, false}, {Center, Top, true},
                 {Alert, Bottom, false},  {Tip, Bottom, true},     {Tip, Tip, true}};
    for (const auto& each : cases)
    {
        const Ref<Shop> shop = ui.OpenUI<Shop>(each.first, true);
        ui.OpenUI<Rank>(each.second);
        Step();
        EXPECT_EQ(static_cast<bool>(shop), each.stays) << static_cast<int>(each.first) << static_cast<int>(each.second);
        // A panel that stayed would otherwise be reused in the next case, with its old layer.
        ui.CloseAll();
    }
}

TEST_F(UIMgrTest, AClosedPanelIsMadeAnewEvenInTheSameFrame)
{
    const Ref<Shop> first = ui.OpenUI<Shop>();
    ui.CloseUI<Shop>();
    // Closing a panel that was never opened does nothing.
    ui.CloseUI<Rank>();
    EXPECT_EQ(ui.GetUIObj<Shop>(), nullptr);
    const Ref<Shop> second = ui.OpenUI<Shop>();
    second->Close();
    const Ref<Shop> third = ui.OpenUI<Shop>();
    Step();
    EXPECT_FALSE(first || second);
    EXPECT_EQ(ui.GetUIObj<Shop>(), &*third);
}

TEST_F(UIMgrTest, AMissingTemplateIsLogged)
{
    EXPECT_EQ(ui.OpenUI<Unknown>(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("UIMgr.OpenUI<Unknown>,P_Unknown")));
}

} // namespace
