#pragma once

#include <cstdint>
#include <string>

namespace PbBase
{

/// The id in a frame's header, which alone says what message the body holds. A request on id n is answered on n + 1.
/// A received id need not be a listed one.
enum class Command : uint32_t
{
#define QZ_COMMAND(name, id) name = id,
#include "protocol/common/CommandList.h"
#undef QZ_COMMAND
};

/// The name that logs show, "LudoReqRoll" for `Ludo_Req_Roll`. An unlisted id shows as its number.
std::string DisplayName(Command command);

} // namespace PbBase
