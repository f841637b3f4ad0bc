#pragma once

#include "host/FlutterRecords.h"

#include <array>
#include <string_view>

namespace Flutter
{

/// The latest that the host has told.
struct FlutterData
{
    /// The games to which the host may switch.
    static constexpr std::array<std::string_view, 3> GameNameAry{"ludo", "carrom", "billiards"};

    /// Refreshed in place by each "GetBaseInfo" reply.
    static inline FlutterBaseInfo BaseInfo;
    /// Refreshed in place by each "SyncRoomInfo" push.
    static inline FlutterRoomInfo RoomInfo;

    static void Clear()
    {
        BaseInfo = {};
        RoomInfo = {};
    }
};

} // namespace Flutter
