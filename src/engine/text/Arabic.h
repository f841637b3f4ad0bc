#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// Whether the text holds a character of U+0600-U+06FF or U+FE70-U+FEFF.
bool HasArabic(std::string_view text);

/// Joins Arabic letters (as presentation forms) and puts each line into display order, left to right. Vowel marks are
/// dropped and digits stay as they are. A line without Arabic, or already in display order, is left alone.
std::string ShapeArabic(std::string_view text);

/// Whether the line looks like the result of `ShapeArabic`, perhaps with other text put into it afterwards.
bool IsInDisplayOrder(std::u32string_view line);

/// One of the marks that `ShapeArabic` drops.
bool IsVowelMark(char32_t character);

/// An Arabic letter as it is typed, whose form still depends on its neighbours.
bool IsUnshapedArabicLetter(char32_t character);

} // namespace Engine
