#pragma once

#include "engine/core/Parse.h"

#include <cstdint>

/// The number that a text spells, with blanks around it and a plus sign allowed; 0 when it is none of that type.
namespace QZFrame::AssetBundlesTool::StringExtension
{

template <class Number>
Number Value(std::string_view s)
{
    s = Engine::Trim(s);
    if (s.starts_with('+') && !s.starts_with("+-"))
        s.remove_prefix(1);
    return Engine::ParseNumber<Number>(s).value_or(0);
}

inline constexpr auto IntValue = Value<int32_t>;
inline constexpr auto UIntValue = Value<uint32_t>;
inline constexpr auto Int64Value = Value<int64_t>;

} // namespace QZFrame::AssetBundlesTool::StringExtension
