/*
 * Looks texts up in four tables, each filled from a JSON resource when first needed. The public
 * getters differ in the table and Source they hand to Lookup, which calls Read while the table is
 * empty and then searches it. The language acts twice: it picks the column when a table is read,
 * and it decides on Arabic shaping at each look-up.
 */
#include "frame/lang/LanguageMgr.h"

#include "engine/content/Content.h"
#include "engine/core/Parse.h"
#include "engine/core/Services.h"
#include "engine/text/Arabic.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"

#include <nlohmann/json.hpp>

namespace QZFrame
{
namespace
{

constexpr const char* ErrorCodeResource = "Common/base_Language_ErrorCode";
constexpr const char* ErrorCodeRoot = "ErrorCodeConfig";

/// A member that is a text or a number.
std::optional<std::string> Member(const nlohmann::json& row, const std::string& name)
{
    const auto found = row.find(name);
    if (found == row.end() || !(found->is_string() || found->is_number()))
        return std::nullopt;
    // For a string, dump would keep the JSON quotes, so get takes the bare text; a number such as
    // 12 becomes "12".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::optional<std::string> RowNumber(const nlohmann::json& row)
{
    // Parsing and printing again brings an "ID" given as 12 or as "12" to the same "12" that
    // GetErrorCode(int) searches for.
    const auto number = Engine::ParseNumber<int32_t>(Member(row, "ID").value_or(""));
    return number ? std::optional(std::to_string(*number)) : std::nullopt;
}

} // namespace

std::string LanguageMgr::GetCommon(std::string_view key)
{
    return Lookup(_baseCommonDic, {"Common/base_Language_Common", "LanCommonConfig"}, key);
}

std::string LanguageMgr::GetErrorCode(std::string_view key)
{
    return Lookup(_errorCodeDic, {ErrorCodeResource, ErrorCodeRoot}, key);
}

std::string LanguageMgr::GetErrorCode(int errorCode)
{
    return Lookup(_errorCodeIntDic, {ErrorCodeResource, ErrorCodeRoot, true}, std::to_string(errorCode));
}

std::string LanguageMgr::GetText(std::string_view key)
{
    // The product name counts when the table is read; a later change leaves the loaded table in
    // use.
    return Lookup(_gameLanDic, {"Config/" + GlobalData::ProductName + "_Language", "LanguageConfig"}, key);
}

void LanguageMgr::SwitchLanguage(LanguageType type)
{
    GlobalData::LangType = type;
}

std::string LanguageMgr::CheckArabFormatLanguage(const std::string& text)
{
    return GlobalData::LangType == LanguageType::Arab ? Engine::ShapeArabic(text) : text;
}

std::string LanguageMgr::Lookup(Table& table, const Source& source, std::string_view key)
{
    // An exception from Read leaves the table empty, so the next look-up tries again.
    if (table.empty())
        table = Read(source);
    const auto found = table.find(key);
    return found == table.end() ? "" : CheckArabFormatLanguage(found->second);
}

LanguageMgr::Table LanguageMgr::Read(const Source& source)
{
    const auto asset = Engine::Use<Engine::Content>().Load<Engine::TextAsset>(source.resource);
    if (!asset)
        throw std::runtime_error("The text table " + source.resource + " is missing");

    const nlohmann::json document = nlohmann::json::parse(asset->Text);
    const std::string column = ToString(GlobalData::LangType);
    Table table;
    for (const nlohmann::json& row : document.at(source.root))
    {
        const auto key = source.byNumber ? RowNumber(row) : Member(row, "KEY");
        const auto text = Member(row, column);
        // For a repeated key, emplace keeps the first row and reports false for the later one,
        // which is logged and skipped like an incomplete row.
        if (!key || !text || !table.emplace(*key, *text).second)
            QZLog::Error("Skipped a row of {} that lacks its key or {}, or repeats a key: {}", source.resource, column,
                         row.dump());
    }
    return table;
}

} // namespace QZFrame
