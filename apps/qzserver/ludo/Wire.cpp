/*
 * Translates the table into the protocol's messages without changing it. The builders stack up:
 * Ids is the base of IdsAndPieces, which WholePlayer fills in, and WholeTable adds the players to
 * what Turn tells. Small pushes take the lower layers and leave the other fields unset, whereas a
 * whole player sets its flags even when they are false. Colours and pieces count from 0 inside and
 * mostly from 1 in the messages.
 */
#include "qzserver/ludo/Wire.h"

#include "protocol/common/WideValues.h"

namespace QZServer::Ludo::Wire
{
namespace
{

using namespace Pb::Ludo;

LudoCell ToCell(size_t colour, size_t piece, int step)
{
    LudoCell cell;
    if (step == InBase)
    {
        cell.set_type(BornArea);
        // In the base a piece's place is its own index, so no two pieces of a colour share one.
        cell.set_id(static_cast<uint32_t>(piece));
    }
    else if (const auto track = TrackCell(colour, step))
    {
        cell.set_type(Normal); // Safe cells too: clients know no other positions on the track.
        cell.set_id(static_cast<uint32_t>(*track));
    }
    else
    {
        cell.set_type(Special);
        // Steps beyond the shared track are numbered from 0 again: the first after LastTrackStep
        // becomes cell 0.
        cell.set_id(static_cast<uint32_t>(step - LastTrackStep - 1));
    }
    return cell;
}

// Several phases share a state and differ in the operation. The opening already counts as rolling,
// but with no operation that a player could carry out.
std::pair<LudoEnumGameState, LudoEnumOperationType> StateOf(Phase phase)
{
    switch (phase)
    {
    case Phase::Opening: return {GsRoll, InvalidOperation};
    case Phase::AwaitRoll: return {GsRoll, Pb::Ludo::Roll};
    case Phase::ShowRoll: return {GsRoll, WaitRevoke};
    case Phase::AwaitMove: return {GsMove, SelectChess};
    case Phase::ShowMove: return {GsMove, WaitMove};
    case Phase::ShowResult: break;
    }
    // Reached for ShowResult, whose case breaks out of the switch.
    return {GsSettle, InvalidOperation};
}

} // namespace

LudoPlayerInfo Ids(const Table& table, size_t colour)
{
    LudoPlayerInfo info;
    info.set_userid(table.players[colour].userId);
    // The same numbering as masterpid in Turn, so clients can match the two: colour 0 is player 1.
    info.set_playerid(static_cast<uint32_t>(colour + 1));
    return info;
}

LudoPlayerInfo IdsAndPieces(const Table& table, size_t colour, const std::vector<size_t>& pieces)
{
    LudoPlayerInfo info = Ids(table, colour);
    for (const size_t piece : pieces)
    {
        LudoChess& chess = *info.add_ludochesslist();
        chess.set_id(static_cast<uint32_t>(piece + 1));
        *chess.mutable_cell() = ToCell(colour, piece, table.match.board[colour][piece]);
    }
    return info;
}

LudoPlayerInfo WholePlayer(const Table& table, size_t colour)
{
    const Player& player = table.players[colour];
    const Standing& standing = table.match.standings[colour];

    LudoPlayerInfo info = IdsAndPieces(table, colour, {0, 1, 2, 3});
    *info.mutable_revokeinfo() = Rerolls(player);
    info.mutable_revokeoff()->set_value(player.rerollsOff);
    info.mutable_offline()->set_value(player.offline);
    info.mutable_auto_()->set_value(player.autoPlay);
    // Tells that all pieces are home, not that the rank is 1. A colour ranked because it was the
    // last one racing has a rank but no win.
    info.mutable_win()->set_value(AllHome(table.match.board[colour]));
    info.mutable_debug()->set_value(false);
    info.mutable_quitgame()->set_value(standing.quit);
    info.mutable_userrank()->set_value(standing.rank);
    // Stays 0 until the rank is settled.
    info.mutable_score()->set_value(Score(table.match, colour));
    info.mutable_diceskinid()->set_value(player.outfit.dice);
    info.mutable_chessskinid()->set_value(player.outfit.pieces);
    info.mutable_checkerboardskinid()->set_value(player.outfit.board);
    info.mutable_nickname()->set_value(player.profile.name);
    info.mutable_frame()->set_value("");
    info.mutable_headavatar()->set_value(player.profile.avatarUrl);
    info.mutable_sex()->set_value(player.profile.sex);
    return info;
}

RevokeInfo Rerolls(const Player& player)
{
    RevokeInfo info;
    info.set_usetimesinround(player.rerollsInTurn);
    // Unsigned, so the count of used rerolls must not go beyond RerollsInMatch, or the difference
    // would wrap to a huge number.
    info.set_remaintimes(RerollsInMatch - player.rerollsInMatch);
    info.set_needdiamonds(player.RerollPrice());
    info.set_revokeoff(player.rerollsOff);
    return info;
}

// Sends the deadline together with the server's present time, so the time left can be taken from
// their difference without relying on the client's clock.
LudoGameInfo Turn(const Table& table, int64_t now)
{
    const auto [state, operation] = StateOf(table.phase);
    LudoGameInfo info;
    info.set_rounds(table.match.round);
    info.set_masterpid(static_cast<uint32_t>(table.match.turn + 1));
    info.set_state(state);
    info.set_operation(operation);
    *info.mutable_timeout() = PbBase::ToTimeStamp(table.phaseEnd);
    *info.mutable_curtimestamp() = PbBase::ToTimeStamp(now);
    // Zero means that nobody has rolled yet, and the field is then left out. The last roll stays
    // here after it is spent, while the list below holds only points still to be played.
    if (table.lastPoint != 0)
        info.mutable_point()->set_value(static_cast<uint32_t>(table.lastPoint));
    for (const int point : table.match.points)
        info.add_pointlist(static_cast<uint32_t>(point));
    return info;
}

LudoGameInfo WholeTable(const Table& table, int64_t now)
{
    LudoGameInfo info = Turn(table, now);
    // Colours that nobody plays are left out. Quitters stay in, since quitting does not clear
    // plays.
    for (size_t colour = 0; colour < Colours; ++colour)
        if (table.match.standings[colour].plays)
            *info.add_ludoplayerinfolist() = WholePlayer(table, colour);
    return info;
}

} // namespace QZServer::Ludo::Wire
