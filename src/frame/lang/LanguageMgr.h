#pragma once

#include "frame/BaseFrameComponent.h"
#include "frame/lang/LanguageType.h"

#include <map>
#include <string>
#include <string_view>

namespace QZFrame
{

/// The texts that the user sees. A table is read at its first look-up and keeps the language of that moment.
/// A missing key gives ""; a missing or malformed table throws.
class LanguageMgr : public FrameManager<LanguageMgr>
{
public:
    std::string GetCommon(std::string_view key);
    std::string GetErrorCode(std::string_view key);
    std::string GetErrorCode(int errorCode);
    /// From the running game's own table.
    std::string GetText(std::string_view key);

    /// Does not change the tables that have been read.
    static void SwitchLanguage(LanguageType type);
    /// Shapes the text for display while the language is Arabic.
    static std::string CheckArabFormatLanguage(const std::string& text);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    struct Source
    {
        std::string resource;
        const char* root;
        /// Rows are found by "ID" instead of "KEY".
        bool byNumber = false;
    };

    static std::string Lookup(Table& table, const Source& source, std::string_view key);
    static Table Read(const Source& source);

    Table _baseCommonDic;
    Table _errorCodeDic;
    /// By the code's decimal text.
    Table _errorCodeIntDic;
    Table _gameLanDic;
};

} // namespace QZFrame
