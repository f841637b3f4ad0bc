#pragma once

#include "protocol/billiards/billiardsMessage.pb.h"
#include "qzserver/HostApi.h"
#include "qzserver/billiards/Bot.h"

#include <optional>

namespace QZServer::Billiards
{

using Step = Pb::Billiards::EnumBilliardsGameStep;
/// Where all the balls are, kept as it was reported so that every client gets the very same numbers.
using Balls = Pb::Billiards::SyncRestore;

struct Player
{
    uint32_t userId = 0;
    Profile profile;
    bool isBot = false;
    int64_t lastSeen = 0;
    bool askedToReport = false; ///< Such a client keeps to its own table until it is sent a shot's result.
};

/// A movement of the bot's hand, which the clients see a little at a time.
struct Gesture
{
    int64_t start = 0;
    int shown = 0; ///< How many of its stages have been sent.
    Point spot{};
    double fromAngle = 0;
    Shot shot;
};

/// A running match. Times are the world's.
struct Table
{
    std::array<Player, Players> players; ///< By seat.
    Match match;
    Balls balls;
    Pb::Billiards::Cue cue;
    Step step = Pb::Billiards::GameStepInitBall;
    uint32_t ring = 1;
    int64_t deadline = 0; ///< For the rack, the shot or its report.
    int64_t nextReminder = 0;
    std::optional<Gesture> gesture;

    const Player& Shooter() const { return players[match.turn]; }
    const Player& Opponent() const { return players[OpponentOf(match.turn)]; }

    bool IsBallInHand() const
    {
        return step == Pb::Billiards::GameStepFreeBallIdle || step == Pb::Billiards::GameStepFreeBallMove;
    }
    bool AwaitsShot() const { return IsBallInHand() || step == Pb::Billiards::GameStepReadyToHit; }
};

} // namespace QZServer::Billiards
