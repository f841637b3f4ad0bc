#pragma once

#include "engine/text/Font.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

namespace Engine
{

/// The fonts that between them cover every language. Each is opened when a character first needs it.
/// Reached with `Use<FontSet>()`.
class FontSet
{
public:
    /// Uses the fonts of the built-in content.
    FontSet();
    explicit FontSet(std::filesystem::path folder);

    /// The first font that has the character, or null.
    const Font* Find(char32_t character, bool bold);
    bool HasGlyph(char32_t character) { return Find(character, false) != nullptr; }

private:
    /// Null if the file cannot be read, which is logged once.
    const Font* Open(std::string_view file);

    std::filesystem::path _folder;
    std::map<std::string_view, std::optional<Font>> _fonts;
};

} // namespace Engine
