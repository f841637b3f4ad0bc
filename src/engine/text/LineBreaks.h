#pragma once

#include <string_view>
#include <vector>

namespace Engine
{

/// For each character of a paragraph in reading order, whether a line may end after it.
std::vector<bool> FindLineBreaks(std::u32string_view paragraph);

} // namespace Engine
