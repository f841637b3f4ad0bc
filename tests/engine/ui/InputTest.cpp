/*
 * Plays pointer and keyboard input into small scenes and checks who reacts and how. Spies on the
 * objects write what reaches them into one shared log, so a single string shows both the events
 * and their order across objects. Reading the log empties it, and each check covers what happened
 * since the one before. The widgets are checked by their state instead: toggles, sliders and input
 * fields, the last with text that holds emoji of several code points.
 */
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/PointerTest.h"

#include <utility>

using namespace Engine;

namespace
{

class InputTest : public Testing::PointerTest
{
protected:
    /// Notes the events of its object as "name:event ".
    struct Spy : Component, PointerHandler
    {
        // Keeps a reference to the fixture's log, so that spies on different objects write into
        // the same string.
        Spy(std::string& log, bool drags) : log(log), drags(drags) {}

        void Note(const char* event) { log += GetObject().Name() + ":" + event + " "; }
        // Lets a test choose whether this object takes over a drag that began on something below
        // it.
        bool TakesDrags() const override { return drags; }
        void OnPointerDown(const PointerEvent& event) override
        {
            // Kept for checks of where in the world the pointer was.
            pressedAt = event.world;
            Note("down");
        }
        // A press that was called off also arrives here, and is noted under another name to tell
        // the two apart.
        void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "cancel" : "up"); }
        void OnClick(const PointerEvent&) override { Note("click"); }
        void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
        void OnEndDrag(const PointerEvent&) override { Note("end"); }
        void OnDrop(const PointerEvent&) override { Note("drop"); }

        std::string& log;
        bool drags;
        Vec2 pressedAt{0};
    };

    Spy& Watch(Object& object, bool drags = false) { return object.Add<Spy>(_log, drags); }
    // Returns the log and leaves it empty, so a call whose result is dropped serves to forget what
    // came before.
    std::string Heard() { return std::exchange(_log, {}); }

    // The text goes in before the keys, and one step handles them all. Without focus on a field
    // the text goes nowhere.
    void Type(const std::string& text, std::initializer_list<Key> keys = {})
    {
        Use<Input>().PostText(text);
        for (const Key key : keys)
            Use<Input>().PostKey(key);
        Step();
    }

private:
    std::string _log;
};

TEST_F(InputTest, WhatLiesOverAWidgetDecidesWhetherItIsHit)
{
    // True means the tap at the centre still reaches the object beneath. The button 30 to the
    // right starts at 25, and its reach of 30 takes it past the centre. The masks at 45, 45 differ
    // by shape alone: the square reaches from -5 to 95 and holds the centre, while the round one
    // has a radius of 50 and its middle is about 64 away.
    const std::pair<const char*, bool> covers[] = {
        {R"(<Object size="200"><Image/><Text>Decoration</Text></Object>)", true},
        {R"(<Object size="200"><Image blocks="true"/></Object>)", false},
        {R"(<Object size="200"><Button interactable="false"/></Object>)", false},
        {R"(<Object size="200" active="false"><Button/></Object>)", true},
        {R"(<Object size="200" scale="0"><Button/></Object>)", true},
        {R"(<Object size="10" pos="30 0"><Button reach="30"/></Object>)", false},
        {R"(<Object><Group blocks="false"/><Object size="200"><Button/></Object></Object>)", true},
        {R"(<Object size="100" pos="45 45"><Mask/><Object size="400"><Button/></Object></Object>)", false},
        {R"(<Object size="100" pos="45 45"><Mask shape="round"/><Object size="400"><Button/></Object></Object>)", true},
    };
    for (const auto& [cover, isHit] : covers)
    {
        // The cover comes after A and so lies over it.
        Object& canvas = MakeCanvas(std::string(R"(<Object name="A" size="100"/>)") + cover);
        Watch(canvas.At("A"));
        Tap({0, 0});
        EXPECT_EQ(Heard(), isHit ? "A:down A:up A:click " : "") << cover;
        canvas.Destroy();
        // Lets the destroyed canvas go before the next one is built in its place.
        Step();
    }
}

TEST_F(InputTest, APressStaysWithItsObjectUnlessADragAboveTakesIt)
{
    Object& canvas = MakeCanvas(R"(<Object name="List" size="400"><Object name="Row" size="100"/></Object>
                                   <Object name="A" size="100" pos="0 400"/><Object name="B" size="100" pos="0 500"/>)");
    Watch(canvas.At("List"), true);
    for (const char* path : {"List/Row", "A", "B"})
        Watch(canvas.At(path));

    // Nothing above A takes drags, so A keeps the press and hears its end even over B. That isn't
    // a click, since the pointer has left A, and B hears nothing.
    Drag({0, 400}, {0, 500}, 2);
    LetGo();
    EXPECT_EQ(Heard(), "A:down A:up ");

    // Five units are too few for a drag, so the row is still clicked although the list around it
    // takes drags.
    Drag({0, 0}, {0, 5}, 2);
    LetGo();
    EXPECT_EQ(Heard(), "Row:down Row:up Row:click ");

    // The row is released as soon as the list takes over, and gets no click. The drop reaches B
    // before the list hears of the end.
    Drag({0, 0}, {0, 500}, 2);
    LetGo();
    EXPECT_EQ(Heard(), "Row:down Row:up List:begin B:drop List:end ");

    Point(PointerPhase::Down, {0, 400});
    // A pause calls the press off at once, so letting go afterwards adds nothing.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    LetGo();
    EXPECT_EQ(Heard(), "A:down A:cancel ");

    Point(PointerPhase::Down, {0, 400});
    // The pressed object is gone when the pointer lifts, which must pass without an event.
    canvas.Destroy();
    Step();
    LetGo();
    EXPECT_EQ(Heard(), "A:down ");
}

TEST_F(InputTest, TheNearestColliderIsHitThroughTheWorldCameraUnlessUiShieldsIt)
{
    // The ball lies over the table and is nearer by its depth of -1. The press is seen through the
    // second camera, not the main one: 110 canvas units are 1.1 in its view, and with the camera
    // at 1 that gives 2.1, inside the ball's 1.8 to 2.2.
    Object& world = Make(R"(<Object>
        <Object><Camera main="true" size="50"/></Object><Object pos="1 0"><Camera size="6.67"/></Object>
        <Object name="Ball" pos="2 0" depth="-1"><CircleCollider radius="0.2"/></Object>
        <Object name="Table"><BoxCollider size="8 8" trigger="true"/></Object></Object>)");
    const Spy& ball = Watch(world.At("Ball"));
    Watch(world.At("Table"));
    MakeCanvas(R"(<Object size="100" pos="0 200"><Button/></Object>)");

    Point(PointerPhase::Down, {110, 0});
    EXPECT_EQ(Heard(), "Ball:down ");
    EXPECT_NEAR(ball.pressedAt.x, 2.1f, 1e-3f);
    LetGo();
    Heard();

    // The button covers 150 to 250 in height and keeps the tap from the table behind it. At 100
    // nothing lies in between.
    Tap({0, 200});
    EXPECT_EQ(Heard(), "");
    Tap({0, 100});
    EXPECT_EQ(Heard(), "Table:down Table:up Table:click ");
}

TEST_F(InputTest, TogglesAndSlidersFollowThePointer)
{
    Object& canvas = MakeCanvas(R"(
        <Object name="T" size="60" pos="0 200"><Toggle/><Object name="Checkmark"/></Object>
        <Object name="S" size="200 40"><Slider min="10" max="20"/><Object name="Handle"/></Object>)");
    auto& toggle = canvas.At<Toggle>("T");
    EXPECT_FALSE(canvas.At("T/Checkmark").IsActive());
    Tap({0, 200});
    EXPECT_TRUE(canvas.At("T/Checkmark").IsActive());
    // From here on a tap must leave the toggle as it is, which is on.
    toggle.SetInteractable(false);
    Tap({0, 200});
    EXPECT_TRUE(toggle.IsOn());

    Tap({-50, 0});
    // The slider is 200 wide, so -50 is a quarter of the way: 10 + 0.25 * 10 = 12.5.
    EXPECT_NEAR(canvas.At<Slider>("S").Value(), 12.5f, 0.01f);
    // Goes far past the right end and off the slider. The value stops at the maximum and the
    // handle at half the width, 100.
    Drag({0, 0}, {300, 90}, 3);
    EXPECT_EQ(canvas.At<Slider>("S").Value(), 20);
    EXPECT_EQ(canvas.At("S/Handle").LocalPosition().x, 100);
}

TEST_F(InputTest, AnInputFieldEditsByCharacterAndReportsTheEndOnce)
{
    Object& canvas = MakeCanvas(R"(<Object name="F" size="300 60"><InputField limit="4" password="true"/>
        <Object name="Text" anchor="fill"><Text align="left"/></Object><Object name="Placeholder"/></Object>)");
    auto& field = canvas.At<InputField>("F");
    std::string heard;
    field.Changed.Add([&](const std::string& text) { heard += text + " "; });
    field.EditEnded.Add([&](const std::string& text) { heard += "end:" + text; });

    // No field has the focus yet, so this must not show up in what is heard below.
    Type("ignored");
    Tap({0, 0});
    EXPECT_TRUE(Use<Input>().WantsText());
    // The line break is dropped and the limit of four cuts off the d, leaving four characters. Two
    // steps left put the caret behind the second one, which the backspace removes.
    Type("a你\nbcd", {Key::Left, Key::Left, Key::Backspace});
    // The x goes in at the caret, behind the a. Enter ends the editing, so the tap outside that
    // follows must not report the end again.
    Type("x", {Key::Enter});
    Tap({0, 300});

    EXPECT_EQ(heard, "a你bc abc axbc end:axbc");
    EXPECT_EQ(field.Label()->GetText(), "••••");
    const float fourMarks = field.Label()->PreferredSize().x;
    field.SetText("ab👍🏽");
    // Three marks now stand where there were four, although the text holds four code points.
    EXPECT_EQ(field.Label()->PreferredSize().x, fourMarks * 3 / 4) << "one mark for the emoji and its skin tone";
    EXPECT_FALSE(canvas.At("F/Placeholder").IsActive());
    EXPECT_FALSE(Use<Input>().WantsText());
}

TEST_F(InputTest, ALongInputShowsThePartAroundItsCaret)
{
    auto& field = MakeCanvas(R"(<Object name="F" size="120 60"><InputField/>
        <Object name="Text" anchor="fill"><Text align="left"/></Object></Object>)")
                      .At<InputField>("F");
    // Setting a text leaves the caret at its end, so the end is the part in view.
    field.SetText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_TRUE(field.Label()->GetText().ends_with("xyz"));
    // The field is 120 wide, with one unit allowed for rounding.
    EXPECT_LE(field.Label()->PreferredSize().x, 121);
    field.SetCaret(0);
    EXPECT_TRUE(field.Label()->GetText().starts_with("abc"));
}

TEST_F(InputTest, AnEmojiIsOneCharacterToTheKeys)
{
    Object& canvas = MakeCanvas(R"(<Object name="F" size="300 60"><InputField/>
        <Object name="Text" anchor="fill"><Text align="left"/></Object></Object>
        <Object name="Short" pos="0 200" size="300 60"><InputField limit="3"/>
        <Object name="Text" anchor="fill"><Text align="left"/></Object></Object>)");
    auto& field = canvas.At<InputField>("F");
    // What is typed, the keys pressed after it in the same step, and the text that must be left.
    struct Case
    {
        const char* typed;
        std::vector<Key> keys;
        const char* left;
    };
    // Each emoji goes as a whole, whether it is built from a skin tone, joined figures, a variant
    // mark, a keycap or tags. In the row of flags the first backspace takes the single half at the
    // end and the second a whole flag.
    const Case cases[] = {
        {"A😀B", {Key::Backspace}, "A😀"},
        {"A😀", {Key::Backspace}, "A"},
        {"x👍🏽", {Key::Backspace}, "x"},
        {"x👨‍👩‍👧y", {Key::Left, Key::Backspace}, "xy"},
        {"❤️1️⃣", {Key::Home, Key::Right, Key::Delete}, "❤️"},
        {"🇫🇷🇩🇪🇮", {Key::Backspace, Key::Backspace}, "🇫🇷"},
        {"🏴󠁧󠁢󠁳󠁣󠁴󠁿a", {Key::Home, Key::Delete}, "a"},
    };
    Tap({0, 0});
    for (const Case& test : cases)
    {
        // Starts each case from an empty field. The focus stays from the tap above.
        field.SetText("");
        Use<Input>().PostText(test.typed);
        for (const Key key : test.keys)
            Use<Input>().PostKey(key);
        Step();
        EXPECT_EQ(field.GetText(), test.left) << test.typed;
    }

    // A place inside an emoji moves to its end.
    field.SetText("a👍🏽");
    field.SetCaret(2);
    // Places count code points: the a is one and the emoji with its skin tone two, so 2 lies
    // inside it and 3 is the end.
    EXPECT_EQ(field.Caret(), 3U);
    Type("b");
    EXPECT_EQ(field.GetText(), "a👍🏽b");

    // The limit takes whole emoji only.
    Tap({0, 200});
    Type("a👍🏽👍🏽");
    // The limit of 3 counts code points too. The a and one emoji fill it; a second emoji would
    // make five, and no half of it may be taken.
    EXPECT_EQ(canvas.At<InputField>("Short").GetText(), "a👍🏽");
}

} // namespace
