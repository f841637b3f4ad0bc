/*
 * Checks the sizes and places that layout components give to objects: a canvas, nested rows and
 * columns, a wrapping grid and a scroll area tied to its bar. A test builds a scene from markup,
 * changes a size, a text or the pointer, and compares the rectangles with sums worked out from
 * that markup. The row, column and grid results are read without a step in between, while the
 * scroll area is stepped before it is read.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"
#include "support/PointerTest.h"

using namespace Engine;

namespace
{

using LayoutTest = Testing::PointerTest;

TEST_F(LayoutTest, TheCanvasFillsTheViewAndNeverCropsTheDesignArea)
{
    Object& canvas = MakeCanvas(R"(<Object name="Corner" anchor="top-right"/>)");
    auto& camera = Make(R"(<Object pos="3 4"><Camera main="true"/></Object>)").Require<Camera>();
    camera.SetSize(20);
    for (const Vec2 screen : {Vec2(750, 1334), Vec2(720, 1600), Vec2(1536, 2048), Vec2(1920, 1080)})
    {
        runtime->Resize(screen);
        // One axis fits exactly and the other has room over: on 1920x1080 the scale is 1080 /
        // 1334, which makes the canvas about 2372x1334.
        const Vec2 spare = canvas.Size() - Vec2(750, 1334);
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.01f);
        EXPECT_LT(Distance(camera.WorldToScreen(canvas.At("Corner").WorldPosition()), screen), 0.01f);
    }
}

TEST_F(LayoutTest, AChangeOfTextRipplesThroughNestedLayoutsAtOnce)
{
    Object& column = Make(R"(<Object><Column spacing="10" align="left"/><SizeFitter/>
        <Object name="Row"><Row spacing="4" padding="1 2 3 4"/><SizeFitter/>
          <Object name="Icon" size="40 60" pivot="0 1"/><Object size="500" active="false"/>
          <Object name="Label"><Text>1</Text><SizeFitter/></Object></Object>
        <Object name="Foot" size="20"/></Object>)");
    auto& label = column.At<Text>("Row/Label");
    label.SetText("123456");

    // The width is 1 + 40 + 4 + label + 3. The height is 2 + 60 + 4 for the row, then 10 + 20 for
    // gap and foot. The inactive child of 500 adds neither size nor gap.
    EXPECT_LT(Distance(column.Size(), {48 + label.PreferredSize().x, 96}), 0.01f);
    const Vec2 corner = column.WorldRect().min;
    // Counted from the bottom: 20 of foot, 10 of gap and 4 of padding.
    EXPECT_LT(Distance(column.At("Row/Icon").WorldRect().min - corner, {1, 34}), 0.01f);
    EXPECT_NEAR(column.At("Row/Label").WorldRect().min.x - corner.x, 45, 0.01f);
    EXPECT_LT(Distance(column.At("Foot").WorldRect().min, corner), 0.01f);

    column.At("Foot").SetActive(false);
    EXPECT_EQ(column.Size().y, 66);
}

TEST_F(LayoutTest, AGridWrapsToItsWidth)
{
    Object& grid = Make(R"(<Object size="210 0" pivot="0 1"><Grid cell="100 50" spacing="10"/><SizeFitter fit="height"/>
                           <Object/><Object/><Object/></Object>)");
    // Two cells and a gap fill 210 exactly, so the third child starts a second row, centred at
    // -(50 + 10 + 25).
    EXPECT_EQ(grid.Size().y, 110);
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(50, -85));
    grid.SetSize({320, 0});
    EXPECT_EQ(grid.Size().y, 50);
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(270, -25));
}

TEST_F(LayoutTest, AScrollAreaAndItsBarDriveEachOther)
{
    Object& list = MakeCanvas(R"(<Object name="List" size="200 400">
        <ScrollArea movement="clamped" verticalBar="Bar" barVisibility="expand" barSpacing="5"/>
        <Object name="Viewport" anchor="fill"><Object name="Content" anchor="fill-top" pivot="0.5 1" size="0 1600"/></Object>
        <Object name="Bar" anchor="fill-right" pivot="1 0.5" size="20 0"><ScrollBar/><Object name="Handle"/></Object>
        </Object>)")
                       .At("List");
    Object& content = list.At("Viewport/Content");
    Step();
    // The bar takes 20 and its gap 5. The handle covers 400 / 1600 of a track of 400.
    EXPECT_EQ(list.At("Viewport").Size().x, 175);
    EXPECT_EQ(list.At("Bar/Handle").Size().y, 100);

    // The handle can travel 400 - 100 = 300, so 150 is half of the content's range of 1200.
    Drag({90, 150}, {90, 0}, 3);
    LetGo();
    EXPECT_NEAR(content.AnchoredPosition().y, 600, 0.1f);

    Point(PointerPhase::Move, {0, 0});
    Use<Input>().PostScroll({0, -5000});
    Step();
    EXPECT_NEAR(content.AnchoredPosition().y, 1200, 0.1f);
    EXPECT_NEAR(list.At<ScrollBar>("Bar").Value(), 0, 0.001f);

    content.SetSize({175, 100});
    Step();
    EXPECT_FALSE(list.At("Bar").IsActive());
    EXPECT_EQ(list.At("Viewport").Size().x, 200);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.1f);
}

} // namespace
