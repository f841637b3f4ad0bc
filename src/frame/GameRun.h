#pragma once

#include "engine/core/Owner.h"

namespace QZFrame
{

/// Where the game's present run is in its life, in one place. The game's entry begins and ends runs; a kick or the
/// host's quit leaves a run ending until then. Whatever connects, reconnects, enters a room, offers to reconnect or
/// asks the host to quit asks here first: only a live run does any of that.
class GameRun
{
public:
    enum class Stage
    {
        /// No run has begun, or the last one has ended.
        Over,
        Live,
        /// The account has logged in elsewhere. The run waits for the user to answer the kick's box.
        Kicked,
        /// The host has asked to leave the room. The server's answer, or the loss of the connection, ends the run, and
        /// the host is not asked to quit in turn.
        Quitting,
    };

    static Stage Now();
    static bool IsLive() { return Now() == Stage::Live; }

    /// The owner of the answers of the run's boxes: they close when it ends, and none is heard after it.
    static const Engine::Owner& Boxes();
    /// The owner of the answers of the boxes that offer to reconnect: they also close once the connection is back.
    static const Engine::Owner& RelinkBoxes();

    /// For the game's entry.
    static void Begin();
    static void End();
    /// The connection is back, so an offer to reconnect has nothing left to do.
    static void Relinked();

    /// The server has let another login of this account in: an offer to reconnect is moot. False, and nothing changes,
    /// when the run is quitting or over.
    static bool Kick();
    /// The host has asked to leave the room. The run's boxes close: the host has decided how it ends.
    static void Quit();
};

} // namespace QZFrame
