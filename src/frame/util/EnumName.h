#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace QZFrame
{
namespace Detail
{

/// The compiler spells this function "... [Value = Name::Member]", or "... [Value = (Name)7]" without a member.
template <auto Value>
constexpr std::string_view MemberName()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? "" : text;
}

template <class Enum, size_t... Values>
constexpr auto MemberNames(std::index_sequence<Values...>)
{
    return std::array{MemberName<static_cast<Enum>(Values)>()...};
}

} // namespace Detail

/// The name of a scoped enumeration's member from 0 to 63; any other value gives its number.
template <class Enum>
std::string EnumName(Enum value)
{
    static constexpr auto names = Detail::MemberNames<Enum>(std::make_index_sequence<64>());
    const auto index = static_cast<size_t>(value);
    return index < names.size() && !names[index].empty() ? std::string(names[index])
                                                         : std::to_string(static_cast<long long>(value));
}

} // namespace QZFrame
