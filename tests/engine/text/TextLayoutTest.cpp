/*
 * Takes text from its encoding to placed glyphs and checks each stage: conversion between
 * encodings, the joining and ordering of Arabic, line breaks, and the finished layout. The layout
 * tests shape a string with the built fonts and lay it out in a box. They then read it back as
 * lines by the place of each character, or compare glyph ids. Widths for wrapping are measured
 * with the same fonts and size, so no expected value depends on the fonts' metrics.
 */
#include "engine/text/TextLayout.h"
#include "engine/text/Arabic.h"
#include "engine/text/FontSet.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

using namespace Engine;
using testing::ElementsAre;

namespace
{

class TextLayoutTest : public testing::Test
{
protected:
    TextLayout Set(std::string_view text, float width = 2000, TextFormat format = {.size = 30})
    {
        return LayOut(Shape(fonts, text), format, {width, 40});
    }

    /// The characters of each line from left to right, top line first.
    std::vector<std::string> LinesOf(std::string_view text, float width)
    {
        const std::u32string characters = ToUtf32(text);
        const TextLayout layout = Set(text, width);
        // Sorts by place rather than by order in the text. The height is negated because y grows
        // upwards, which puts the top line first. Characters that share an x, such as a letter and
        // its mark, stay together in the order of the text.
        std::map<float, std::map<float, std::u32string>> rows;
        for (size_t i = 0; i < characters.size(); ++i)
        {
            const Rect& box = layout.characterBoxes[i];
            // Drops spaces and line ends that take no room, but keeps marks, which may have no
            // width either. An empty line therefore leaves no entry.
            if (box.Size().x > 0 || characters[i] > U' ')
                rows[-box.min.y][box.min.x] += characters[i];
        }
        std::vector<std::string> lines;
        for (const auto& [y, row] : rows)
        {
            lines.emplace_back();
            for (const auto& [x, cluster] : row)
                lines.back() += ToUtf8(cluster);
        }
        return lines;
    }

    // Uses the size that Set uses by default, so that the result can serve as its width.
    float WidthOf(std::string_view text) { return Measure(Shape(fonts, text), {.size = 30}).x; }

    std::vector<uint32_t> GlyphsOf(std::string_view text)
    {
        std::vector<uint32_t> ids;
        for (const TextLayout::Glyph& glyph : Set(text).glyphs)
            ids.push_back(glyph.id);
        return ids;
    }

    FontSet fonts{Testing::BuildFolder() / "content/common/Fonts"};
};

TEST(Utf, KeepsEmojiAndReplacesWhatIsMalformed)
{
    EXPECT_EQ(ToUtf16("a😀é"), u"a😀é");
    EXPECT_EQ(ToUtf8(u"a😀é"), "a😀é");
    // A stray byte, a surrogate encoded in three bytes and a character cut short each become a
    // single replacement character.
    EXPECT_EQ(ToUtf32("a\xFFz\xED\xA0\x80z\xE4\xB8"), U"a\uFFFDz\uFFFDz\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xDE00, u'a', 0xD83D}), "\uFFFDa\uFFFD");
}

TEST(Utf, ReadsHalfASurrogatePairInJsonAsAReplacementCharacter)
{
    // These are raw strings, so the escapes reach the function as text. Only half a pair inside a
    // JSON string is replaced. An escaped backslash before the u, an escape outside a string and
    // one that is cut short stay as they are.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(["abc\ud83d"])", R"(["abc\uFFFD"])"},
        {R"(["\ude00x", "\uD83D\uD83D\uDE00"])", R"(["\uFFFDx", "\uFFFD\uD83D\uDE00"])"},
        {R"(["\ud83d\ude00", "\\ud83d", "\"\ud83d\u0041"])", R"(["\ud83d\ude00", "\\ud83d", "\"\uFFFD\u0041"])"},
        {R"({"\ud83d": 1, "a": "\ud83d)", R"({"\uFFFD": 1, "a": "\uFFFD)"},
        {R"([\ud83d, "\ud8"])", R"([\ud83d, "\ud8"])"}};
    for (const auto& [json, read] : cases)
        EXPECT_EQ(WithLoneSurrogatesReplaced(json), read) << json;
}

TEST(Arabic, IsJoinedAndTurnedOnceLineByLine)
{
    const std::string shaped = ShapeArabic("سَلام {0} 12\nOK (1)\nبا");
    // The line is turned into display order, while the number, the placeholder and the Latin line
    // keep theirs. The vowel mark is dropped, and two of the letters join into one form.
    EXPECT_EQ(shaped, "12 {0} \uFEE1\uFEFC\uFEB3\nOK (1)\n\uFE8E\uFE91");
    // Shaping what is already shaped must change nothing, or text that passes through twice would
    // be turned back.
    EXPECT_EQ(ShapeArabic(shaped), shaped);
}

TEST_F(TextLayoutTest, EveryLanguageHasItsGlyphs)
{
    // Glyph 0 is what a font gives for a character it lacks. The last text needs a glyph for the
    // replacement character.
    for (const char* text : {"مرحبا", "简体", "繁體", "한국어", "สวัสดี", "Tiếng Việt", "bad \xFF"})
        EXPECT_THAT(GlyphsOf(text), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Ne(0))));
    EXPECT_FALSE(fonts.HasGlyph(U'😀'));
}

TEST_F(TextLayoutTest, JoinersAndVariantSelectorsDrawNothing)
{
    EXPECT_EQ(GlyphsOf("\u200Da\uFE0F\u200Db\r"), GlyphsOf("ab"));
    // Without glyphs they still get boxes, one for each of the five characters, so that indices
    // into the text stay valid.
    EXPECT_EQ(Set("\u200Da\uFE0F\u200Db").characterBoxes.size(), 5u);
}

TEST_F(TextLayoutTest, WrapsWhereEachScriptAllows)
{
    EXPECT_THAT(LinesOf("one two three\n\nfour", WidthOf("one two th")), ElementsAre("one two", "three", "four"));
    // A full stop may not begin a line, so the character before it moves down with it, although
    // three would fit.
    EXPECT_THAT(LinesOf("一二三。四五", WidthOf("一二三")), ElementsAre("一二", "三。四", "五"));
    EXPECT_THAT(LinesOf("게임 시작하기", WidthOf("게임 시작하")), ElementsAre("게임", "시작하기"));
    EXPECT_THAT(LinesOf("เริ่มเกมใหม่", WidthOf("เริ่มเกมให")), ElementsAre("เริ่มเกม", "ใหม่"));
    // With no place to break, the run is cut wherever the width ends.
    EXPECT_THAT(LinesOf("0000000", WidthOf("000")), ElementsAre("000", "000", "0"));
}

TEST_F(TextLayoutTest, ArabicInDisplayOrderStaysSoAndStartsOnTheTopLine)
{
    const std::string first = ShapeArabic("مرحبا (بكم) Ludo 25");
    const std::string whole = ShapeArabic("مرحبا (بكم) Ludo 25 اللعبة");
    EXPECT_THAT(LinesOf(whole, 2000), ElementsAre(whole));
    // The words read first stand at the right end of the shaped string, yet they must fill the top
    // line. The 5 leaves some slack.
    EXPECT_THAT(LinesOf(whole, WidthOf(first) + 5), ElementsAre(first, ShapeArabic("اللعبة")));
    // Brackets in shaped text already face the right way and must not be mirrored again.
    EXPECT_THAT(GlyphsOf(ShapeArabic("(ب)")), ElementsAre(GlyphsOf("(")[0], testing::_, GlyphsOf(")")[0]));
}

TEST_F(TextLayoutTest, TypedArabicRunsRightToLeftEvenInsideAShapedSentence)
{
    // Typed letters are still in reading order, so the layout turns them. The shaped word in the
    // next check is in display order and keeps it.
    EXPECT_THAT(LinesOf("Hi ادر", 2000), ElementsAre("Hi ردا"));
    const std::string wins = ShapeArabic("فاز");
    EXPECT_THAT(LinesOf("ادر وز " + wins, 2000), ElementsAre("زو ردا " + wins));
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordAndNoFurtherThanAllowed)
{
    const TextFormat format{.size = 30, .minSize = 12};
    EXPECT_EQ(Set("Leaderboard", WidthOf("Leaderboard"), format).size, 30);
    // Half the width allows exactly half the size, 15, which is above the minimum of 12, so the
    // word stays whole on one line.
    const TextLayout half = Set("Leaderboard", WidthOf("Leaderboard") / 2, format);
    EXPECT_EQ(half.size, 15);
    EXPECT_EQ(half.lineCount, 1);
    EXPECT_EQ(Set("Leaderboard", 0, format).size, 12);
}

TEST_F(TextLayoutTest, OnlyDeclaredPlaceholdersBecomeBoxes)
{
    // A placeholder stands for six characters of text and becomes one. The second starts at 2, not
    // 7, because the first has shrunk by then. The third is not declared and stays text, which
    // gives 1 + 2 + 6 = 9 boxes and 7 glyphs.
    const TextPlaceholder boxes[] = {{1, 6, {1.2f, 1}}, {2, 6}};
    const TextLayout layout = LayOut(Shape(fonts, "a<quad><quad><quad>", false, boxes), {30, 0, {0, 1}}, {500, 100});

    ASSERT_EQ(layout.characterBoxes.size(), 9u);
    EXPECT_EQ(layout.glyphs.size(), 7u);
    EXPECT_FLOAT_EQ(layout.characterBoxes[1].min.x, WidthOf("a"));
    EXPECT_FLOAT_EQ(layout.characterBoxes[1].min.y, layout.glyphs[0].pen.y);
    // Sizes are in units of the font size: 1.2 * 30 is 36, and the second takes the default of 30.
    EXPECT_FLOAT_EQ(layout.characterBoxes[3].min.x, WidthOf("a") + 36 + 30);
}

} // namespace

// Each entry tells whether a line may end after that character. Halves of flags pair up from the
// left, so the fifth one is left over and stands alone.
TEST(LineBreaks, KeepFlagsWholeAndTakeEveryCharacter)
{
    // The line-break library has no rules for the halves of a flag, nor for U+FFFF, and used to abort on them.
    EXPECT_THAT(FindLineBreaks(U"a\U0001F1F9\U0001F1ED\U0001F1EF\U0001F1F5\U0001F1EF\uFFFFb"),
                ElementsAre(true, false, true, false, true, true, false, true));
}
