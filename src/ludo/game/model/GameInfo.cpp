/*
 * Keeps the match state and answers who sits where, as seen from the local player's side. Lookups
 * go through one linear search that gives null when nobody matches. Seating, board angle and board
 * skin all rest on ViewerId, so they agree on whose side is shown. A change of state is announced
 * to the views and the host only when it crosses between ready and playing.
 */
#include "ludo/game/model/GameInfo.h"

#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/game/LudoEvents.h"
#include "ludo/room/Session.h"

#include <algorithm>

namespace Ludo
{
namespace
{

// The field is applied through each shared pointer, so no entry may be null. If several players
// match, the first wins.
PlayerPtr Find(const std::vector<PlayerPtr>& players, uint32_t LudoPlayerInfo::* field, uint32_t value)
{
    const auto found = std::ranges::find(players, value, field);
    return found == players.end() ? nullptr : *found;
}

} // namespace

void GameInfo::SetGameState(Pb::Ludo::LudoEnumGameState state)
{
    // Moving from one playing state to another is silent. The new state and serial are stored
    // before the event goes out, so handlers read current values.
    const bool wasPlaying = IsGamePlaying();
    _gameState = state;
    const bool isPlaying = IsGamePlaying();
    if (isPlaying == wasPlaying)
        return;

    if (isPlaying)
        ++_matchSerial;
    // The last screen may clean up after the frame has gone.
    if (QZFrame::QZEntry::Event)
        QZFrame::QZEntry::Event->Emit(EnumSocketEvent::SyncGameState);
    Flutter::VexaToFlutterManager::SendGameState(isPlaying ? 1 : 0);
}

void GameInfo::Clean()
{
    gamePlayerCount = 0;
    round = masterPId = point = 0;
    serverTime = timeOut = 0;
    playerList.clear();
    pointList.clear();
    // Handlers run inside this call if a match was in progress, and they find the player and point
    // lists already empty.
    SetGameState(Pb::Ludo::GsReady);
    operationType = Pb::Ludo::InvalidOperation;
}

PlayerPtr GameInfo::SelfPlayer() const
{
    return GetPlayerUserId(Session::User.userId);
}

PlayerPtr GameInfo::GetPlayerUserId(uint32_t uid) const
{
    return Find(playerList, &LudoPlayerInfo::userId, uid);
}

PlayerPtr GameInfo::GetPlayerByPlayerId(uint32_t id) const
{
    return Find(playerList, &LudoPlayerInfo::playerId, id);
}

PlayerPtr GameInfo::GetPlayerInfoByRank(uint32_t rank) const
{
    return Find(rankList, &LudoPlayerInfo::rank, rank);
}

PlayerPtr GameInfo::GetPlayerInfoByPos(int pos) const
{
    // A position outside the seat array throws std::out_of_range, while a seat without a player
    // gives null.
    return GetPlayerByPlayerId(GetPlayerIdAry().at(pos));
}

bool GameInfo::IsSelf(uint32_t playerId) const
{
    const auto self = SelfPlayer();
    return self && self->playerId == playerId;
}

uint32_t GameInfo::ViewerId() const
{
    const auto self = SelfPlayer();
    // An id that IsPlayerId rejects also falls back to 1, which keeps the index in GetBoradAngle
    // valid.
    return self && GameConfigData::IsPlayerId(self->playerId) ? self->playerId : 1;
}

const GameConfigData::PlayerIds& GameInfo::GetPlayerIdAry() const
{
    switch (ViewerId())
    {
    case 2: return GameConfigData::PlayerIdAry90;
    case 3: return GameConfigData::PlayerIdAry180;
    case 4: return GameConfigData::PlayerIdAry270;
    default: return GameConfigData::PlayerIdAry0;
    }
}

float GameInfo::GetBoradAngle() const
{
    return static_cast<float>(GameConfigData::PlayerBoradRotation[ViewerId() - 1]);
}

uint32_t GameInfo::ShowBoardSkin() const
{
    const auto viewer = GetPlayerByPlayerId(ViewerId());
    return viewer ? viewer->boardSkinId : GameConfigData::DefaultboardSkinId;
}

bool GameInfo::IsPlaySelfAudio() const
{
    // A watcher has viewer id 1, so this holds for him in player 1's turn. The lookup rules out a
    // master who is not in the list.
    return masterPId == ViewerId() && GetPlayerByPlayerId(masterPId);
}

} // namespace Ludo
