#pragma once

#include <string>
#include <string_view>

namespace QZFrame::Md5Utility
{

/// 32 lower-case hexadecimal digits.
std::string StringToMd5(std::string_view str);

} // namespace QZFrame::Md5Utility
