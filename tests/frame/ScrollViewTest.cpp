/*
 * Checks a list that shows many items through a few reused views. Tests move the content directly
 * or by dragging, let frames pass, and read which item indices the list asked to have rendered.
 * From these follow the view count, the reuse of views, looping and safety against re-entry. Other
 * tests measure the motion itself: rubber band, fling, spring and snapping.
 */
#include "frame/widgets/ScrollView.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "support/PointerTest.h"

using namespace Engine;
using QZFrame::ScrollView;

namespace
{

using Indices = std::vector<int32_t>;

/// A list of 500x500 whose items are 100x100.
class ScrollViewTest : public Testing::PointerTest
{
protected:
    void Open(const std::string& attributes)
    {
        // The type must be registered before the markup below names it.
        Use<ComponentRegistry>().Add<ScrollView>("ScrollView");
        list = MakeCanvas(R"(<Object name="List" size="500"><ScrollView prefab="Item" )" + attributes + R"(/>
            <Object name="Item" size="100"/>
            <Object name="Viewport" anchor="fill"><Object name="Content"><Column/><SizeFitter/></Object></Object>
            </Object>)")
                   .At<ScrollView>("List");
        list->onItemRender.Add([this](int32_t index, Object&) { _rendered.push_back(index); });
        Step(3);
    }

    Object& Content() const { return *list->Content; }
    float Position() const { return Content().AnchoredPosition().y; }
    Indices Rendered() { return std::exchange(_rendered, {}); }

    // Moves the content without pointer input; the step lets the list notice. Larger positions
    // show later items.
    void Jump(float position)
    {
        Content().SetAnchoredPosition({0, position});
        Step();
    }

    Ref<ScrollView> list;

private:
    Indices _rendered;
};

TEST_F(ScrollViewTest, AnyNumberOfRowsSharesTheSameViews)
{
    Open(R"(numItems="100")");
    // Five rows fill the 500 units and one more covers a row that is partly scrolled in.
    EXPECT_EQ(Rendered(), (Indices{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Content().Size(), Vec2(500, 10000));
    Jump(99);
    // At 99 one unit of row 0 still shows; at 100 its view is free and takes item 6.
    EXPECT_EQ(Rendered(), Indices{});
    Jump(100);
    EXPECT_EQ(Rendered(), Indices{6});

    list->SetNumItems(100000);
    // The view that held item 0 now stands for 6 and keeps its place in the order.
    EXPECT_EQ(Rendered(), (Indices{6, 1, 2, 3, 4, 5}));
    list->SetNormalizedPosition(ScrollView::MotionType::Vertical, 0);
    Step();
    // Position 0 is the bottom. Only five rows are left there, so the sixth view has no item.
    EXPECT_EQ(Rendered(), (Indices{99995, 99996, 99997, 99998, 99999}));
    EXPECT_EQ(Content().ChildCount(), 6U);

    list->SetNumItems(0);
    EXPECT_TRUE(std::ranges::none_of(Content().Children(), &Object::IsActive));
}

TEST_F(ScrollViewTest, AHorizontalGridKeepsItsMarginsAndGaps)
{
    Open(R"(numItems="25" axis="horizontal" fixedCount="2" space="10 20" margin="5 6 7 8")");
    // 25 items in two rows make 13 columns with 12 gaps of 10, between margins of 5 and 7.
    EXPECT_EQ(Content().Size(), Vec2(5 + 1300 + 120 + 7, 500));
    EXPECT_EQ(Content().ChildCount(), 12U);
    // Item 3 is in the second column and row: x = 5 + 110 + 50 and y = -(6 + 120 + 50).
    EXPECT_EQ(Content().At("3").AnchoredPosition(), Vec2(165, -176));
    Rendered();
    // The left margin and one column with its gap are 115, so the first column has just left the
    // view.
    Content().SetAnchoredPosition({-115, 0});
    Step();
    EXPECT_EQ(Rendered(), (Indices{12, 13}));
}

TEST_F(ScrollViewTest, AFlingCoastsAndAnEndSpringsBack)
{
    Open(R"(numItems="100")");
    Drag({0, 200}, {0, -220}, 21);
    // The drag makes 21 moves of 20, of which 400 units count. Past the end they shrink to about
    // 153.
    EXPECT_NEAR(Position(), -(1 - 1 / (400 * 0.55f / 500 + 1)) * 500, 0.1f);
    LetGo();
    Step(60);
    EXPECT_NEAR(Position(), 0, 0.02f);

    Drag({0, -200}, {0, 200}, 20);
    LetGo();
    const float released = Position();
    Step(300);
    // 1200 units a second, decaying to 0.135 of itself each second, carries at most 1200 / ln(1 / 0.135) = 599.
    EXPECT_NEAR(Position() - released, 560, 39);
    // Decay alone only approaches zero, so the list must cut off a small remainder.
    EXPECT_EQ(list->velocity, Vec2(0));
}

TEST_F(ScrollViewTest, ASnappingListRestsOnALineWithinItsRange)
{
    Open(R"(numItems="20" autoAttach="true" scaleCurve="true")");
    Drag({0, -100}, {0, 130}, 20);
    LetGo();
    Step(300);
    ASSERT_GT(Position(), 300);
    EXPECT_EQ(std::fmod(Position(), 100), 0);
    const int top = static_cast<int>(Position() / 100);
    EXPECT_NEAR(Content().At(std::to_string(top)).LocalScale().x, 0.8f, 1e-4f);
    // With five rows in view the third is the middle one and has full size. Views are named after
    // their item, not their slot.
    EXPECT_NEAR(Content().At(std::to_string(top + 2)).LocalScale().x, 1, 1e-4f);

    Jump(1500);
    Drag({0, -200}, {0, 600}, 10);
    LetGo();
    Step(30);
    // The end is 20 * 100 - 500 = 1500; the list must not settle on a line beyond it.
    EXPECT_NEAR(Position(), 1500, 0.02f);
}

TEST_F(ScrollViewTest, ALoopWrapsBothWaysAndScrollsTheShorterWay)
{
    Open(R"(numItems="10" loop="true" movement="unrestricted" inertia="false")");
    std::vector<float> lines;
    list->onScrollDeltaChange.Add([&](float line) { lines.push_back(line); });
    Rendered();
    Drag({0, 100}, {0, -100}, 10);
    LetGo();
    // Lines before the first wrap round: -1 is item 9 and -2 is item 8.
    EXPECT_EQ(Rendered(), (Indices{9, 8}));
    EXPECT_EQ(lines, (std::vector<float>{-1, -2}));

    Jump(900);
    list->ScrollTo(1, 0.2f);
    Step(13);
    EXPECT_EQ(Position(), 1100);

    // The views stay where they are, but stand for other items.
    Rendered();
    list->SetNumItems(3);
    EXPECT_TRUE(std::ranges::all_of(Rendered(), [](int32_t index) { return index < 3; }));
}

TEST_F(ScrollViewTest, AListenerThatSetsTheCountDoesNotReenterThePass)
{
    Open("");
    bool isInListener = false;
    list->onItemRender.Add([&](int32_t index, Object&) {
        // Fails if the listener is entered again before its previous call has ended.
        EXPECT_FALSE(std::exchange(isInListener, true));
        if (index == 1)
            list->SetNumItems(4);
        isInListener = false;
    });
    list->SetNumItems(2);
    // The count set from inside waits: this pass still ends with two items, and the next step
    // applies the four.
    EXPECT_EQ(Rendered(), (Indices{0, 1}));
    Step();
    EXPECT_EQ(Content().Size().y, 400);
    EXPECT_TRUE(Content().At("3").IsActive());
}

} // namespace
