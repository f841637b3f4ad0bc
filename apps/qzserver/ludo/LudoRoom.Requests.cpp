/*
 * Answers what players ask for during a match: rolls, moves, paid rerolls, and the switches for
 * rerolls and auto-play. Each handler makes its checks first and, if one fails, replies with the
 * error and leaves the match alone. Rolls and moves are carried out only after the reply is
 * queued, so the sender gets its answer before the outcome. CheckPlayer is the base of the checks,
 * and the two forms of CheckTurn add the turn and the phase.
 */
#include "qzserver/ludo/LudoRoom.h"

#include "protocol/common/WideValues.h"
#include "qzserver/ludo/Wire.h"

namespace QZServer
{

using namespace Pb::Ludo;
using Ludo::Phase;
namespace Wire = Ludo::Wire;

// Has to pass before a handler uses the table or dereferences ColourOf, which is empty for
// somebody who is in the room but not in the match.
PbBase::ErrorCode LudoRoom::CheckPlayer(uint32_t userId) const
{
    if (!_table)
        return PbBase::LudoTableNotInGame;
    return ColourOf(userId) ? PbBase::OK : PbBase::LudoUserIsNotPlayer;
}

PbBase::ErrorCode LudoRoom::CheckTurn(uint32_t userId) const
{
    if (const auto result = CheckPlayer(userId); result != PbBase::OK)
        return result;
    return ColourOf(userId) == _table->match.turn ? PbBase::OK : PbBase::LudoIsNotCurPlayerRound;
}

PbBase::ErrorCode LudoRoom::CheckTurn(uint32_t userId, Phase phase, PbBase::ErrorCode wrongPhase) const
{
    const auto result = CheckTurn(userId);
    // The phase is read only after the turn check has passed, since there may be no table
    // otherwise. A player out of turn therefore hears about the turn, not the phase.
    return result == PbBase::OK && _table->phase != phase ? wrongPhase : result;
}

// Judges the current player, so CheckTurn must have passed first. The limits come before the
// price: a player with no rerolls left gets LudoCanNotRevokePoint even when short of diamonds.
PbBase::ErrorCode LudoRoom::CheckReroll() const
{
    const Ludo::Player& player = _table->Current();
    if (player.rerollsOff || player.rerollsInTurn >= Ludo::RerollsInTurn ||
        player.rerollsInMatch >= Ludo::RerollsInMatch)
        return PbBase::LudoCanNotRevokePoint;
    const bool canPay = _world.users.GetWallet(player.userId).diamonds >= player.RerollPrice();
    return canPay ? PbBase::OK : PbBase::DiamondNotEnough;
}

void LudoRoom::RequestRoll(const Request& request)
{
    const auto result = CheckTurn(request.client.userId, Phase::AwaitRoll, PbBase::LudoOprationIsNotRoll);
    request.Reply(result);
    if (result != PbBase::OK)
        return;
    Ludo::Roll(_table->match, ThrowDie());
    ShowRoll();
}

void LudoRoom::RequestMove(const Request& request)
{
    const auto choice = request.Read<LudoReqSelectChess>();
    // Clients number the pieces from 1 and the board from 0, so 3 becomes 2. An id of 0 wraps to
    // the largest size_t, so the move must not index anything before IsLegal accepts it.
    const Ludo::Move move{.piece = size_t{choice.chessid()} - 1, .point = static_cast<int>(choice.point())};

    auto result = CheckTurn(request.client.userId, Phase::AwaitMove, PbBase::LudoOprationIsNotSelectChess);
    if (result == PbBase::OK && !Ludo::IsLegal(_table->match, move))
        result = PbBase::LudoMovePointInvalid;
    request.Reply(result);
    if (result == PbBase::OK)
        PlayMove(move);
}

void LudoRoom::RequestReroll(const Request& request)
{
    const uint32_t userId = request.client.userId;
    auto result = CheckTurn(userId);
    if (result == PbBase::OK)
        result = _world.now < _table->rerollEnd ? CheckReroll() : PbBase::LudoCanNotRevokePoint;
    // Payment is the last check, so no diamonds are taken for a reroll that another rule refuses.
    if (result == PbBase::OK)
        result = _world.users.Pay(userId, PbBase::DiamondType, _table->Current().RerollPrice());
    if (result != PbBase::OK)
        return request.Reply(result);

    // Read after the payment, so that the reply shows the new balance.
    const Wallet wallet = _world.users.GetWallet(userId);
    LudoRespRevokePoint reply;
    reply.set_errcode(PbBase::OK);
    *reply.mutable_diamond() = PbBase::ToBigNum(wallet.diamonds);
    reply.set_goldcoin(wallet.goldBeans);
    request.Reply(reply);

    Ludo::Player& player = _table->Current();
    // Raised only once the reroll is paid for; CheckReroll holds these two against the limits for
    // the match and the turn. The push below must follow, to carry the new counts.
    ++player.rerollsInMatch;
    ++player.rerollsInTurn;
    LudoSyncRevokeInfo allowance;
    *allowance.mutable_revokeinfo() = Wire::Rerolls(player);
    request.client.Push(Command::Ludo_Sync_Revoke_Info, allowance);

    Ludo::Reroll(_table->match, ThrowDie());
    ShowRoll();
}

void LudoRoom::SwitchRerolls(const Request& request)
{
    const bool off = request.Read<LudoReqRevokeState>().revokeoff();
    const uint32_t userId = request.client.userId;
    if (const auto result = CheckPlayer(userId); result != PbBase::OK)
        return request.Reply(result);

    const size_t colour = *ColourOf(userId);
    // The choice is kept in two places that must change together: the player at the table, which
    // CheckReroll reads, and the room's set of user ids.
    _table->players[colour].rerollsOff = off;
    if (off)
        _rerollsOff.insert(userId);
    else
        _rerollsOff.erase(userId);

    LudoRespRevokeState reply;
    reply.set_errcode(PbBase::OK);
    *reply.mutable_playerinfo() = Wire::WholePlayer(*_table, colour);
    request.Reply(reply);
}

void LudoRoom::ToggleAutoPlay(const Request& request)
{
    const uint32_t userId = request.client.userId;
    if (const auto result = CheckPlayer(userId); result != PbBase::OK)
        return request.Reply(result);

    const size_t colour = *ColourOf(userId);
    // The request's body is not read, so each request flips the current state and a repeated one
    // undoes the first.
    _table->players[colour].autoPlay = !_table->players[colour].autoPlay;

    LudoRespAuto reply;
    reply.set_errcode(PbBase::OK);
    *reply.mutable_playerinfo() = Wire::WholePlayer(*_table, colour);
    request.Reply(reply);
    AnnounceAutoPlay(colour, userId);
}

} // namespace QZServer
