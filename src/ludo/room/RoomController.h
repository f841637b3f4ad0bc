#pragma once

#include "engine/task/Task.h"
#include "ludo/room/RoomInfo.h"

namespace Ludo
{

/// Enters and leaves the room, keeps the room model, and relays the host's seats to the server.
class RoomController
{
public:
    RoomController() = delete;

    static void Init();
    static void Dispose();

    static Engine::Task<> SendEnterRoom(uint32_t roomId);

    /// Tells the server that the user has left, then ends the module.
    static Engine::Task<> SendVexaQuitRoom();

    /// The user's own quit. A host is asked to leave the room, and then tells us that it has.
    static void SendQuitRoom();

    /// Without a host, seats are taken and left on the server itself.
    static Engine::Task<> SendVexaTakeSeat(int32_t seatPos);
    static Engine::Task<> SendVexaLeaveSeat();

    static void SendTapSeat(int32_t seatPos);
    static void OpenMic(int32_t value); ///< 1 opens the microphone, 0 closes it.

    static inline Ludo::RoomInfo RoomInfo;
    static inline bool HasRecordEnterRoom = false; ///< The host has been told of a successful entry.
    static inline bool IsInRoom = false;           ///< On the server; false again while in the background.
    /// A room has been entered in this run, and a reconnection goes back to it.
    static inline bool HasEnteredRoom = false;

private:
    static void OnSync();
    static void OffSync();
};

} // namespace Ludo
