/*
 * Checks that text with emoji becomes the brace tokens that name sprites, and that the lookup
 * table behind this agrees with the names of the art. Two tests replace the table the fixture
 * starts with, one by feeding in a list of names and one by restarting over a folder without art.
 * The last test covers the conversions between text and hex codes.
 */
#include "emoji/EM_EmojiHelper.h"
#include "emoji/EM_EmojiManager.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf.h"
#include "support/frame/FrameTest.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

using namespace EM_Emoji;
using Helper = EM_EmojiHelper;

namespace
{

using EmojiLookupTest = Testing::FrameTest;

TEST_F(EmojiLookupTest, NamesAreShortenedByDisplayWidth)
{
    // Wide characters and emoji count two and plain letters one, so 😀AB fills a limit of 4 and the
    // next emoji gives way to dots. A skin tone joins its emoji into one token of width two.
    // Dropped characters such as 𝄞 take no width.
    const struct
    {
        const char* name;
        int limit;
        const char* shown;
    } cases[] = {
        {"", 4, ""},
        {"A", 0, "..."},
        {"Zoë!", 4, "Zoë!"},
        {"Zoë!?", 4, "Zoë!..."},
        {"ｱｲｳｴｵ", 4, "ｱｲｳｴ..."},
        {"A王小明", 4, "A王小..."}, // the last character may pass the limit by one
        {"😀AB😀", 4, "{1f600}AB..."},
        {"❤\uFE0FA", 4, "{2764}\uFE0F..."},
        {"A★B", 4, "AB"},
        {"A★\uFE0F★B★", 4, "AB"},
        {"A𝄞B", 2, "AB"},
        {"★😀", 4, "{1f600}"},
        {"👍🎉", 4, "{1f44d}{1f389}"},
        {"👍🏽👍", 4, "{1f44d-1f3fd}{1f44d}"},
        {"👨\u200DA", 8, "{1f468}\u200DA"},
        {"12#", 4, "12#"}, // each could begin a key cap
        {"A\xF0\x9F", 4, "A\uFFFD"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Helper::ParseEmojiCharLimit(each.name, each.limit), each.shown) << each.name;

    EXPECT_EQ(Helper::ParseEmojiCharSequence("{LaughGIF} a★ long text 🇹🇭"), "{LaughGIF} a long text {1f1f9-1f1ed}");
    // This variant keeps ★, drops the variation selector and cuts B without adding dots.
    EXPECT_EQ(Helper::ParseEmojiCharLimit1("★❤\uFE0F王яAB", 7), "★{2764}王яA");
}

TEST_F(EmojiLookupTest, EverySequenceOfUnicodesListIsOneTokenWithASprite)
{
    std::ifstream list("/usr/share/unicode/emoji/emoji-test.txt");
    size_t count = 0;
    for (std::string line; std::getline(list, line);)
    {
        std::istringstream codes(line.substr(0, line.find_first_of(";#")));
        std::vector<uint32_t> points;
        for (uint32_t point = 0; codes >> std::hex >> point;)
            if (point != 0xFE0F)
                points.push_back(point);
        if (points.empty())
            continue;

        // Names pad short codes to four digits, so the key cap of # is 0023-20e3.
        const std::string name = fmt::format("{:04x}", fmt::join(points, "-"));
        const std::string emoji = Engine::ToUtf8(std::u32string(points.begin(), points.end()));
        ASSERT_EQ(Helper::ParseEmojiCharSequence(emoji), "{" + name + "}");
        ASSERT_TRUE(EM_EmojiManager::Instance().IsExitsEmojiByUnicode(name)) << name;
        ++count;
    }
    // If the list could not be opened, the loop would check nothing; the count catches that.
    EXPECT_GT(count, 3600U);
}

TEST_F(EmojiLookupTest, TheBuilderDerivesTheShippedTableFromTheSpriteNames)
{
    // A copy, because the next call rebuilds the table.
    const Helper::SequenceTable shipped = Helper::LookupTableSequences();
    ASSERT_TRUE(Helper::TryUpdateSequenceLookupTable());
    EXPECT_TRUE(Helper::LookupTableSequences() == shipped);

    // Twenty-seven names exceed one batch, so the heart arrives a frame later. The first name for
    // an emoji wins over its duplicates.
    std::vector<std::string> names(27, "1f600");
    names.front() = "1F600.png";
    names.back() = "2764-fe0f";
    Helper::InitAsync(names);
    EXPECT_EQ(Helper::ParseEmojiCharSequence("😀❤"), "{1F600.png}");
    Step();
    EXPECT_EQ(Helper::ParseEmojiCharSequence("😀❤"), "{1F600.png}{2764-fe0f}");
    // Holds the leading parts of a sequence in UTF-16 units, hence the lone first surrogate of 😀.
    EXPECT_EQ(Helper::FastLookupPath(), (std::set<std::u16string>{u"❤", {char16_t{0xD83D}}, u"😀"}));
}

TEST_F(EmojiLookupTest, WithoutTheArtNamesSaySo)
{
    Restart(DefaultOptions());
    std::filesystem::create_directory(dataFolder.Path() / "common");
    Engine::Use<Engine::Content>().Open(dataFolder.Path());
    EM_EmojiManager::Instance().Init();
    EXPECT_EQ(Helper::ParseEmojiCharLimit("Ann", 8), "NoEmojiIcons");
    EXPECT_EQ(Helper::ParseEmojiCharSequence("Ann"), "");
    EXPECT_EQ(Helper::ParseEmojiCharLimit1("Ann", 1), "Ann");
    EXPECT_TRUE(EM_EmojiManager::Instance().GetGifEmojiList().empty());
}

TEST_F(EmojiLookupTest, ConversionsWorkOnUnits)
{
    EXPECT_EQ(Helper::StringToUnicode("A王😀"), R"(\u0041\u738B\uFFFD\uFFFD)");
    EXPECT_EQ(Helper::ToUnicode("😀©"), "1f60000a9");
    // Digits are read in fours, so the trailing ff is dropped.
    EXPECT_EQ(Helper::UnicodeToString("0041d83dDE00ff"), "A😀");
    EXPECT_EQ(Helper::Unicode2String(R"(é\u738b\uD83D\uDE00\u12)"), R"(é王😀\u12)");
    EXPECT_EQ(Helper::EmojiFliter("A😀\uE000★/★/gB"), "A★B");
}

} // namespace
