#pragma once

#include "ludo/game/model/LudoPlayerInfo.h"

namespace Ludo
{

/// The client's copy of the match, written only by GameController, and what the local player may do in it.
/// Without a local player the client is a watcher, who sees the board from player 1's side.
class GameInfo
{
public:
    int gamePlayerCount = 0;
    uint32_t round = 0;
    uint32_t masterPId = 0; ///< whose turn it is
    Pb::Ludo::LudoEnumOperationType operationType = Pb::Ludo::InvalidOperation;
    int64_t serverTime = 0;          ///< server milliseconds of the last push
    int64_t timeOut = 0;             ///< server milliseconds at which the operation runs out
    uint32_t point = 0;              ///< the last throw
    std::vector<uint32_t> pointList; ///< the points that the master still holds
    std::vector<PlayerPtr> playerList;
    std::vector<PlayerPtr> rankList;
    /// The players of the match that `rankList` ranks, which may lack some of them.
    int rankPlayerCount = 0;
    uint32_t tickRecordPlayerId = 0; ///< who moved last
    int tickCountInTurn = 0;         ///< captures in that player's run of moves
    bool needCheckTick = false;      ///< the last move captured

    Pb::Ludo::LudoEnumGameState GameState() const { return _gameState; }
    /// Tells the views and the host when a match starts or ends by it.
    void SetGameState(Pb::Ludo::LudoEnumGameState state);
    bool IsGamePlaying() const { return _gameState > Pb::Ludo::GsReady; }
    /// Grows whenever a match starts, so that a view can tell its own match from the next one.
    uint32_t MatchSerial() const { return _matchSerial; }
    /// Forgets the match, but not its ranking or its player count, which may still be on screen.
    void Clean();

    // Each is null when there is no such player.
    PlayerPtr SelfPlayer() const;
    PlayerPtr RedPlayer() const { return GetPlayerByPlayerId(1); }
    PlayerPtr GetPlayerUserId(uint32_t uid) const;
    PlayerPtr GetPlayerByPlayerId(uint32_t id) const;
    PlayerPtr GetPlayerInfoByRank(uint32_t rank) const;
    PlayerPtr GetPlayerInfoByPos(int pos) const;
    bool IsSelf(uint32_t playerId) const;

    /// The player at each screen position; the local player is at 0.
    const GameConfigData::PlayerIds& GetPlayerIdAry() const;
    /// Degrees, counter-clockwise, that bring the local player's arm to the bottom.
    float GetBoradAngle() const;
    uint32_t ShowBoardSkin() const;

    bool IsChoosingChess() const;
    /// How long the master has for the operation.
    float OperationSeconds() const { return static_cast<float>(timeOut - serverTime) / 1000; }
    /// The held points with which the piece would not overshoot the end, repeats included.
    std::vector<uint32_t> GetCanMovePointAry(const ChessInfo& chess) const;
    /// Whether to mark the piece as one that can be chosen now. A watcher sees the master's marks.
    bool GetChessCanFlicker(const LudoPlayerInfo& playerInfo, const ChessInfo& chess) const;
    /// The player's pieces that have not finished.
    std::vector<ChessInfo> GetCanMoveChess(uint32_t playerId) const;
    bool GetHasChessStarted(uint32_t playerId) const;
    /// Whether three points in a row are equal, which in play only sixes can be.
    static bool IsContinueSamePoint6(const std::vector<uint32_t>& points);
    bool IsPlaySelfAudio() const;

    bool IsRerollOutCount() const;
    bool IsShowDisabelReroll() const;
    bool IsRerollOutTime() const;
    double RerollCost() const;

private:
    /// The player from whose side the board is seen.
    uint32_t ViewerId() const;

    Pb::Ludo::LudoEnumGameState _gameState = Pb::Ludo::GsReady;
    uint32_t _matchSerial = 0;
};

} // namespace Ludo
