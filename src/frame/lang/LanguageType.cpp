/*
 * Turns languages into column names, and host codes into languages.
 */
#include "frame/lang/LanguageType.h"

#include "frame/util/EnumName.h"

#include <algorithm>

namespace QZFrame
{

std::string ToString(LanguageType language)
{
    return EnumName(language);
}

LanguageType LanguageUtils::Parse(std::string_view lan)
{
    // The order must follow LanguageType, because the index is cast to it: "zh_TW" at index 2
    // gives TradC.
    static constexpr std::array<std::string_view, LanguageCount> codes{"ar", "zh_CN", "zh_TW", "en", "id",
                                                                       "ko", "ms",    "th",    "vi"};
    const auto found = std::ranges::find(codes, lan);
    return found == codes.end() ? LanguageType::SimpleC : static_cast<LanguageType>(found - codes.begin());
}

} // namespace QZFrame
