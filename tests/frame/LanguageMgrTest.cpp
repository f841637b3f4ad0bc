/*
 * Checks the language tables twice over: how the manager reads them, and whether the shipped
 * content is complete. The first tests look at language switches, damaged rows and absent tables.
 * The others walk through the error codes and the JSON files themselves, so a text, key or glyph
 * that was forgotten fails here with its name.
 */
#include "frame/lang/LanguageMgr.h"
#include "engine/text/Arabic.h"
#include "engine/text/FontSet.h"
#include "engine/text/Utf.h"
#include "protocol/common/errorCode.pb.h"
#include "support/frame/ContentOverlay.h"
#include "support/frame/FrameTest.h"

#include <nlohmann/json.hpp>

#include <regex>

using namespace QZFrame;

namespace
{

using LanguageMgrTest = Testing::FrameTest;

TEST_F(LanguageMgrTest, ATableKeepsTheLanguageOfItsFirstUse)
{
    LanguageMgr& lang = *QZEntry::Lang;
    EXPECT_EQ(lang.GetCommon("Cancel"), "Cancel");
    EXPECT_EQ(lang.GetErrorCode("OK"), "Done");
    lang.SwitchLanguage(LanguageUtils::Parse("ar"));
    EXPECT_EQ(lang.GetCommon("Cancel"), "Cancel");
    // Look-ups by number keep a language of their own: the earlier call went by key, so this is
    // the first use by number and it comes after the switch.
    EXPECT_EQ(lang.GetErrorCode(1), Engine::ShapeArabic("تم بنجاح"));
    EXPECT_EQ(lang.GetCommon("No such key"), "");
    EXPECT_EQ(LanguageUtils::Parse("vi"), LanguageType::Viet);
    EXPECT_EQ(LanguageUtils::Parse("EN"), LanguageType::SimpleC);
}

TEST_F(LanguageMgrTest, ABadRowIsSkippedButAMissingTableThrows)
{
    // Laid over the content before the first look-up, since a table is read only when it is first
    // used.
    const Testing::ContentOverlay content({{"Common/base_Language_ErrorCode.json", R"({"ErrorCodeConfig": [
        {"ID": 1, "Eng": "One"}, {"ID": 1, "Eng": "Again"}, {"ID": "x", "Eng": "No number"}, {"ID": 2}, 7,
        {"ID": "3", "Eng": "Three"}]})"}});
    EXPECT_EQ(QZEntry::Lang->GetErrorCode(1), "One");
    EXPECT_EQ(QZEntry::Lang->GetErrorCode(3), "Three");
    // The repeated 1, the "x", the row without a text and the bare 7 give one error each. The
    // first row for an ID wins, and "3" in quotes counts as a number.
    EXPECT_EQ(TakeErrors().size(), 4U);
    EXPECT_THROW(QZEntry::Lang->GetText("Start"), std::runtime_error);
}

TEST_F(LanguageMgrTest, EveryErrorCodeHasAText)
{
    const auto& codes = *PbBase::ErrorCode_descriptor();
    // The index runs over the entries and is not the code itself, as enum numbers may have gaps.
    for (int i = 0; i < codes.value_count(); ++i)
        EXPECT_NE(QZEntry::Lang->GetErrorCode(codes.value(i)->number()), "") << codes.value(i)->name();
}

TEST_F(LanguageMgrTest, EveryKeyHasNineLanguagesAndEveryCharacterAGlyph)
{
    const struct
    {
        const char* table;
        const char* root;
        const char* constants;
    } tables[] = {{"common/Common/base_Language_Common.json", "LanCommonConfig", "CommonLanConst.h"},
                  {"common/Common/base_Language_ErrorCode.json", "ErrorCodeConfig", "ErrorCodeLanConst.h"},
                  {"ludo/Config/ludo_Language.json", "LanguageConfig", "ludoLanConst.h"},
                  {"billiards/Config/billiards_Language.json", "LanguageConfig", "billiardsLanConst.h"}};
    for (const auto& each : tables)
    {
        const auto document = nlohmann::json::parse(Engine::ReadFile(Testing::BuildFolder() / "content" / each.table));
        std::set<std::string> keys;
        for (const nlohmann::json& row : document.at(each.root))
        {
            const std::string key = row.at("KEY");
            EXPECT_TRUE(keys.insert(key).second) << key;
            for (int language = 0; language < LanguageCount; ++language)
            {
                const std::string column = ToString(static_cast<LanguageType>(language));
                // A missing column reads as empty text, so it fails the same check as an empty
                // one.
                const std::string text = row.value(column, "");
                EXPECT_NE(text, "") << key << " in " << column;
                // Shaping replaces Arabic letters with joined forms that have code points of their
                // own, so both the raw and the shaped text need glyphs.
                for (const char32_t character : Engine::ToUtf32(text + Engine::ShapeArabic(text)))
                    EXPECT_TRUE(character == U'\n' || Engine::Use<Engine::FontSet>().HasGlyph(character))
                        << key << " in " << column << ": U+" << std::hex << static_cast<uint32_t>(character);
            }
        }

        const std::string header = Engine::ReadFile(Testing::SourceFolder() / "src/frame/lang" / each.constants);
        // Captures the key from a quoted string followed by a semicolon. The check goes one way: a
        // table key without a constant passes.
        const std::regex constant(R"re("(\w+)";)re");
        for (std::sregex_iterator match(header.begin(), header.end(), constant), end; match != end; ++match)
            EXPECT_TRUE(keys.contains(match->str(1))) << match->str(1) << " is not in " << each.table;
    }
}

} // namespace
