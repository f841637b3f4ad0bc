/*
 * Puts texts with emoji tokens on a label, and checks the gaps left for them, the pictures placed
 * there and the behaviour when something cannot be found. A known token such as {1f600} becomes a
 * quad tag in the label's text, and a child view with an image covers the gap that the tag leaves.
 * The tests therefore read two sides, the text and its character boxes on one and the child views
 * on the other. Views follow a change of text in a later frame, so frames are stepped before they
 * are read.
 */
#include "emoji/EM_EmojiText.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "support/frame/FrameTest.h"

#include <gmock/gmock.h>

using namespace EM_Emoji;
using namespace Engine;

namespace
{

using Names = std::vector<std::string>;

class EmojiTextTest : public Testing::FrameTest
{
protected:
    // The attributes go straight into the markup. The fixed size of 300 by 200 makes the long text
    // of the placement test wrap.
    static EM_EmojiText& MakeLabel(const std::string& attributes = "")
    {
        return Make(R"(<Object size="300 200"><EmojiText )" + attributes + "/></Object>", &Canvas())
            .Require<EM_EmojiText>();
    }

    /// The sprite of each view; "" for one that shows nothing.
    static Names Pictures(const EM_EmojiText& text)
    {
        Names names;
        for (const Object& view : text.GetObject().Children())
        {
            const auto& sprite = view.Require<Image>().GetSprite();
            names.push_back(sprite ? sprite->Name : "");
        }
        return names;
    }

    void Show(const std::string& text)
    {
        label.SetText(text);
        Step();
    }

    // The font size of 30 is the Size that the parsing test expects in its quad tags.
    EM_EmojiText& label = MakeLabel(R"(size="30")");
};

TEST_F(EmojiTextTest, OnlyWholeTokensBecomePictures)
{
    const std::string box = "<quad Size=30 Width=1>";
    const std::string wideBox = "<quad Size=30 Width=1.2>";
    // Spaces of the text turn into U+2000, while those inside a generated tag stay. A quad tag
    // typed by a user thereby loses its plain spaces, stays ordinary text and gets no picture.
    // Braces that do not enclose a known emoji are kept as they are.
    const struct
    {
        std::string text, parsed;
        Names pictures;
    } cases[] = {
        {"A b{1f600}{Sticker_CoolStatic}", "A\u2000b" + box + wideBox, {"1f600", "Sticker_Cool"}},
        {"{1f600}x{abc}", box + "x{abc}", {"1f600"}},
        {"{1f600}}", box + "}", {"1f600"}},
        {"}GIF}{a}GIF}", "}GIF}{a}GIF}", {}},
        {"{{1f389}{", "{" + box + "{", {"1f389"}},
        {"<size=999>" + box, "<size=999><quad\u2000Size=30\u2000Width=1>", {}},
        {"", "", {}},
    };
    for (const auto& each : cases)
    {
        Show(each.text);
        EXPECT_EQ(label.GetText(), each.parsed);
        EXPECT_EQ(Pictures(label), each.pictures) << each.text;
        // The static count works from the raw text alone and has to agree with what the label
        // really lays out.
        EXPECT_EQ(EM_EmojiText::CountCharacters(each.text), label.CharacterCount()) << each.text;
    }
}

TEST_F(EmojiTextTest, APictureSitsInItsGapAtAnyFontSize)
{
    // The indices count characters after parsing, where a token is one character. In the first
    // case the variation selector counts too, which puts the picture at 4. In the Arabic case the
    // text runs from right to left, so the higher index, 5, is on the left.
    const struct
    {
        const char* attributes;
        const char* text;
        size_t index;
        /// The characters to its left and to its right.
        size_t left, right;
    } cases[] = {
        {R"(align="left")", "fi\uFE0F王{1f600}B", 4, 3, 5},
        {R"(align="center")", "A\nB{1f600}C", 3, 2, 4},
        {R"(align="top-left")", "wrap this text onto the next line A{1f600}B", 35, 34, 36},
        {R"(align="right")", "سلام{1f600}لكم", 4, 5, 3},
    };
    for (const auto& each : cases)
    {
        EM_EmojiText& text = MakeLabel(each.attributes);
        text.SetText(each.text);
        for (const float size : {24.0f, 40.0f})
        {
            SCOPED_TRACE(each.text);
            // The size changes on a label that already has its view, so the picture has to follow
            // the new layout and not just the first one.
            text.SetFontSize(size);
            Step(2);
            const Object& view = text.GetObject().Child(0);
            EXPECT_NEAR(view.Size().y, size, 0.01f);
            EXPECT_NEAR(view.LocalPosition().x, text.CharacterBox(each.left)->max.x, 0.01f);
            // The view is as wide as the font size, so its right edge must meet the next
            // character.
            EXPECT_NEAR(view.LocalPosition().x + size, text.CharacterBox(each.right)->min.x, 0.01f);
            EXPECT_NEAR(view.LocalPosition().y, text.CharacterBox(each.index)->min.y - 3, 0.01f);
        }
    }
}

TEST_F(EmojiTextTest, AnAnimatedEmojiLoopsAtTenFramesASecond)
{
    Show("{LaughGIF}");
    // At sixty frames a second each picture lasts six frames. Starting a few frames in puts the
    // checks inside a picture's time and not on the change. The seventh check finds picture 0
    // again, since the loop has six.
    Step(3);
    for (const char* frame : {"0", "1", "2", "3", "4", "5", "0"})
    {
        EXPECT_EQ(Pictures(label), Names{std::string("Gif_Laugh_") + frame});
        Step(6);
    }
}

TEST_F(EmojiTextTest, ViewsAreReusedAndNeverKeepTheirOldPicture)
{
    Show("{LaughGIF}{Sticker_CoolStatic}");
    const Ref<Object> view = label.GetObject().Child(0);
    Show("{NoneGIF}{NoneStatic}");
    // Twelve frames cover two picture changes, so an animation left over from the first text would
    // have shown itself.
    Step(12);
    EXPECT_EQ(Pictures(label), (Names{"", ""}));
    EXPECT_THAT(TakeErrors(), testing::Contains("该GIF表情不存在 emojikey：None"));

    // The view outlives its label and is handed to the next one, where its image must be running
    // again.
    label.GetObject().Destroy();
    Step();
    EM_EmojiText& next = MakeLabel();
    next.SetText("{HeartGIF}");
    Step();
    EXPECT_EQ(&next.GetObject().Child(0), view.Get());
    EXPECT_TRUE(view->Require<Image>().IsRunning());
}

TEST_F(EmojiTextTest, AMissingTemplateCostsOnlyThePicture)
{
    // The content is reopened on a folder with nothing in it but an empty "common", so the
    // template for the animated view cannot be found.
    std::filesystem::create_directory(dataFolder.Path() / "common");
    Use<Content>().Open(dataFolder.Path());
    Show("A{LaughGIF}B");
    Step(12);
    // The gap keeps its place between A and B even though no view fills it.
    EXPECT_EQ(label.CharacterCount(), 3U);
    EXPECT_EQ(Pictures(label), Names{});
    EXPECT_THAT(TakeErrors(), testing::Contains("GIFEmoji预制体路径不存在 Path:Emoji/Prefabs/GifEmoji"));
}

TEST_F(EmojiTextTest, AHyperlinkCollectsARectangleForEachLine)
{
    Show("AB\nCDE");
    EM_EmojiData link("{link}", 30, label);
    // Characters 1 to 4 are B, the line break, C and D. That gives one rectangle for B and one
    // that reaches from C to D, and leaves out A and E.
    link.SetStartIndex(1);
    link.Length = 4;
    label.CalculateHyperlinkBound(link);
    ASSERT_EQ(link.boundList().size(), 2U);
    EXPECT_EQ(link.boundList()[0].min, label.GetCharBound(1)->min);
    EXPECT_EQ(link.boundList()[1].min, label.GetCharBound(3)->min);
    EXPECT_EQ(link.boundList()[1].max, label.GetCharBound(4)->max);
}

} // namespace
