/*
 * Turns the shared command list into one switch case per entry, so a new entry gets its log name
 * without an edit here.
 */
#include "protocol/common/Command.h"

#include "protocol/common/DisplayName.h"

namespace PbBase
{

std::string DisplayName(Command command)
{
    switch (command)
    {
#define QZ_COMMAND(name, id)                                                                                           \
    case Command::name: return ToDisplayName(#name);
#include "protocol/common/CommandList.h"
#undef QZ_COMMAND
    }
    return std::to_string(static_cast<uint32_t>(command));
}

} // namespace PbBase
