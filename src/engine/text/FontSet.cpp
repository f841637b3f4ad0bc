/*
 * Finds a font for a character by trying the families in a fixed order and opening files on the
 * way. Opened fonts stay in a map whose entries do not move, so the returned pointers last as long
 * as the set.
 */
#include "engine/text/FontSet.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Engine
{
namespace
{

struct Family
{
    std::string_view regular;
    std::string_view bold;
};

// Earlier families win when several have the character.
constexpr Family FallBackOrder[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"},
    {"wqy-microhei.ttc", "wqy-microhei.ttc"},
};

} // namespace

FontSet::FontSet() : FontSet(Use<Platform>().ContentFolder / "common" / "Fonts") {}

FontSet::FontSet(std::filesystem::path folder) : _folder(std::move(folder)) {}

const Font* FontSet::Find(char32_t character, bool bold)
{
    for (const Family& family : FallBackOrder)
        if (const Font* font = Open(bold ? family.bold : family.regular); font && font->HasGlyph(character))
            return font;
    return nullptr;
}

const Font* FontSet::Open(std::string_view file)
{
    // The key only views the name, which must outlive the map, as the literals above do. A failed
    // file keeps its empty entry and is not tried again.
    const auto [entry, isNew] = _fonts.try_emplace(file);
    std::optional<Font>& font = entry->second;
    try
    {
        if (isNew)
            font.emplace(_folder / file);
    }
    catch (const std::exception& error)
    {
        Log::Error(error.what());
    }
    return font ? &*font : nullptr;
}

} // namespace Engine
