#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine
{

/// One character of a paragraph, and the way it runs.
struct DirectedCharacter
{
    char32_t code = 0;
    /// Its place in the paragraph as it was given.
    uint32_t index = 0;
    /// Depth of direction changes: odd runs right to left.
    uint8_t level = 0;
};

/// The paragraph in the order in which a person reads it, which is the order to break lines in. Arabic that is
/// already in display order is read from its end, so that laying it out right to left restores it.
std::vector<DirectedCharacter> ReadingOrder(std::u32string_view paragraph);

/// For the levels of one line in reading order: the positions in that line, from left to right.
std::vector<uint32_t> LeftToRight(const std::vector<uint8_t>& levels);

} // namespace Engine
