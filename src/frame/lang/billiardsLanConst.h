#pragma once

/// Placeholder keys of the Billiards text table.
namespace QZFrame::billiardsLanConst
{
inline constexpr const char* key1 = "key1";
inline constexpr const char* key2 = "key2";
inline constexpr const char* key3 = "key3";
inline constexpr const char* key4 = "key4";
inline constexpr const char* key5 = "key5";
} // namespace QZFrame::billiardsLanConst
