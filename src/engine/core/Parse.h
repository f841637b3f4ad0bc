#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{

/// The number that makes up the whole text, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// "true" or "false".
std::optional<bool> ParseFlag(std::string_view text);

std::string_view Trim(std::string_view text);

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

} // namespace Engine
