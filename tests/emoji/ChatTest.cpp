/*
 * Types into the chat panel and the account form through input events, and checks what is shown,
 * stored and sent when the text contains emoji. In the chat, text goes from the input field to a
 * display that draws the pictures, and the send button turns it into a row whose raw text holds
 * each emoji as a token in braces. The account form shows the same display on its name field,
 * while its password field must do without it.
 */
#include "emoji/EM_EmojiText.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Object.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "support/frame/FrameTest.h"

using namespace EM_Emoji;
using namespace Engine;

namespace
{

class ChatTest : public Testing::FrameTest
{
protected:
    // The members below are initialized before this body runs, so this frame already includes the
    // panel.
    ChatTest() { Step(); }

    void Type(const std::string& text)
    {
        if (!field.IsFocused())
            Tap("MsgInputField");
        Use<Input>().PostText(text);
        Step();
    }

    /// The newest message.
    std::string Send()
    {
        Tap("SendButton");
        return FindActive("Bg/ConentText")->Require<EM_EmojiText>().RawText();
    }

    // The order of these members matters: field and rows are looked up in panel, and display is
    // looked up below field.
    Object& panel = Use<Content>().Load<Template>("Prefabs/UI/ChatPanel")->Instantiate(&Canvas());
    InputField& field = panel.At<InputField>("DownHorizontal/MsgInputField");
    EM_EmojiText& display = *field.GetObject().GetBelow<EM_EmojiText>();
    Object& rows = panel.At("ChatView/Viewport/Content");
};

TEST_F(ChatTest, PickedAndTypedEmojiAreSentAsOneRow)
{
    // Sending an empty field must not add a row.
    Tap("SendButton");
    EXPECT_EQ(rows.ChildCount(), 0U);

    Type("Hi 😀");
    Tap("EmojiButton");
    Tap(FindActive("GifScroView/Viewport/Content")->Child(1));
    EXPECT_FALSE(FindActive("GifScroView"));

    Tap("EmojiButton");
    // The last tap hits the tab that is already chosen, which must stay chosen and not switch
    // itself off.
    for (const char* tab : {"StaticToggle", "GifToggle", "StaticToggle", "StaticToggle"})
        Tap(tab);
    EXPECT_FALSE(FindActive("GifScroView"));
    EXPECT_FALSE(FindActive("GifToggle/Checkmark"));
    EXPECT_TRUE(FindActive("StaticToggle/Checkmark"));
    EXPECT_EQ(FindActive("StaticScroView/Viewport/Content")->ChildCount(), 5U);
    Tap(FindActive("StaticScroView/Viewport/Content")->Child(0));
    EXPECT_EQ(display.GetObject().ChildCount(), 3U);

    // The typed emoji is sent under its code point, the picked ones under their names.
    EXPECT_EQ(Send(), "Hi {1f600}{CryGIF}{Sticker_CoolStatic}");
    EXPECT_EQ(FindActive("Bg/ConentText")->ChildCount(), 3U);
    EXPECT_EQ(field.GetText(), "");
    EXPECT_EQ(display.GetObject().ChildCount(), 0U);
}

TEST_F(ChatTest, OldTextIsNeverSent)
{
    Type("a");
    // The text is replaced from code and not by typing; what goes out must be the field's present
    // text.
    field.SetText("b");
    EXPECT_EQ(Send(), "b");
    // The same text sent twice in a row still makes a second row.
    Type("b");
    Send();
    EXPECT_EQ(rows.ChildCount(), 2U);
}

TEST_F(ChatTest, TheInputTakesTwoHundredUnitsAndKeepsItsEndInView)
{
    const std::string almostFull(199, 'a');
    Type(almostFull);
    // The emoji takes two UTF-16 units, so 199 + 2 would pass the limit and it is refused whole,
    // not cut in half. The next character takes one unit and brings the text to exactly 200, after
    // which the "b" no longer fits.
    Type("😀");
    EXPECT_EQ(field.GetText(), almostFull);
    Type("王");
    Type("b");
    EXPECT_EQ(field.GetText(), almostFull + "王");
    // Index 199 is the last character; its centre has to lie inside the field.
    EXPECT_TRUE(
        field.GetObject().WorldRect().Contains(display.GetObject().ToWorld(display.CharacterBox(199)->Center())));

    Send();
    const Object& bubble = rows.Child(0).At("Bg");
    // The long text wraps at a fixed bubble width, and the bubble grows with the text's height
    // plus 20.
    EXPECT_EQ(bubble.Size(), Vec2(757, bubble.At("ConentText").Size().y + 20));
    EXPECT_GT(bubble.Size().y, 200);
}

/// The login and register screens' fields, which come from the kit's input.
class KitInputTest : public Testing::FrameTest
{
protected:
    void Type(std::string_view field, const std::string& text, std::initializer_list<Key> keys = {})
    {
        Tap(field);
        Use<Input>().PostText(text);
        // The keys follow the text within the same frame, so a backspace removes the last
        // character just typed.
        for (const Key key : keys)
            Use<Input>().PostKey(key);
        Step();
    }

    Object& form = Use<Content>().Load<Template>("Prefabs/Standalone/P_AccountForm")->Instantiate(&Canvas());
};

TEST_F(KitInputTest, TypedEmojiShowAsPicturesAndStayInTheValue)
{
    Step();
    Type("InputName", "A😀🇫🇷B", {Key::Backspace});
    const auto& name = form.At<InputField>("InputName");
    const auto& display = *name.GetObject().GetBelow<EM_EmojiText>();
    EXPECT_EQ(name.GetText(), "A😀🇫🇷");
    // The flag consists of two code points but becomes a single token and a single picture.
    EXPECT_EQ(display.RawText(), "A{1f600}{1f1eb-1f1f7}");
    EXPECT_EQ(display.GetObject().ChildCount(), 2U);
    // The plain label is switched off because the emoji display draws the name in its place.
    EXPECT_FALSE(name.Label()->IsEnabled());

    Type("InputPassword", "p😀");
    const auto& password = form.At<InputField>("InputPassword");
    EXPECT_EQ(password.GetText(), "p😀");
    // Two characters give two dots, although the emoji takes two units by itself. A picture here
    // would give away part of the password.
    EXPECT_EQ(password.Label()->GetText(), "••");
    EXPECT_TRUE(password.Label()->IsEnabled());
    EXPECT_FALSE(password.GetObject().GetBelow<EM_EmojiText>());
}

} // namespace
