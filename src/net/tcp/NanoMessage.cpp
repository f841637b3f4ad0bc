/*
 * Formats a frame's command, type and index as text, leaving out the body.
 */
#include "net/tcp/NanoMessage.h"

#include <fmt/format.h>

#include <array>

namespace QZFrame
{

std::string NanoMessage::ToString() const
{
    static constexpr std::array TypeNames{"Req", "Input", "Resp", "Sync"};
    const auto type = static_cast<size_t>(MsgType);
    // A type without a name appears as its number: 2 gives Resp, 7 gives 7.
    return fmt::format("[Cmd = {0}, MsgType = {1}, MsgIndex={2}]", DisplayName(Command),
                       type < TypeNames.size() ? TypeNames[type] : std::to_string(type), MsgIndex);
}

} // namespace QZFrame
