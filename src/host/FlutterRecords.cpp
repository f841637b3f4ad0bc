/*
 * Formats a head position as one line of text, without `size`.
 */
#include "host/FlutterRecords.h"

#include <fmt/format.h>

namespace Flutter
{

std::string FlutterPlayerPos::ToString() const
{
    return fmt::format("pos:{},PosX:{},PosY:{}", pos, posX, posY);
}

} // namespace Flutter
