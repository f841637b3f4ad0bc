#pragma once

#include <string>
#include <string_view>

namespace QZFrame
{

/// The names are also the column names of the text tables.
enum class LanguageType
{
    Arab,
    SimpleC,
    TradC,
    Eng,
    Indonesia,
    Korean,
    Malaysia,
    Thai,
    Viet
};

inline constexpr int LanguageCount = 9;

std::string ToString(LanguageType language);

namespace LanguageUtils
{
/// The language of one of the host's codes, such as "zh_TW"; `SimpleC` for any other text.
LanguageType Parse(std::string_view lan);
} // namespace LanguageUtils

namespace LanguageUtility = LanguageUtils;

} // namespace QZFrame
