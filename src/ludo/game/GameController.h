#pragma once

#include "engine/task/Task.h"
#include "ludo/game/model/GameArgs.h"
#include "ludo/game/model/GameInfo.h"

namespace Pb::Ludo
{
class LudoSyncGameInfo;
class LudoSyncToRoll;
class LudoSyncRollResult;
class LudoSyncToSelectChess;
class LudoSyncChessMoveResult;
class LudoSyncAuto;
class LudoSyncOffline;
class LudoSyncPlayerRank;
class LudoSyncGameEnd;
class LudoSyncRevokeInfo;
class LudoSyncQuitGame;
} // namespace Pb::Ludo

namespace Ludo
{

/// Folds the server's match pushes into `gameInfo`, announces each with an EnumSocketEvent, and sends the local
/// player's requests. The server decides every outcome, so what a request brings about arrives as pushes.
class GameController
{
public:
    static inline GameInfo gameInfo;

    static void Init();
    static void Dispose();
    static void OnSync();
    static void OffSync();
    /// Forgets the match and the board's positions.
    static void CleanGameData();

    static Engine::Task<> SendStartGame();
    static Engine::Task<> SendGameRoll();
    static Engine::Task<> SendSelectChess(uint32_t chessId, uint32_t point);
    static Engine::Task<> SendGameReroll();
    /// Switches the reroll offer off or on; true if the server did so.
    static Engine::Task<bool> SendSwitchRerollState(bool isClose);
    /// Toggles auto play.
    static Engine::Task<> SendSetAuto();
    static Engine::Task<> SendGMEndGame();

    static void OnSyncGameInfo(const Pb::Ludo::LudoSyncGameInfo& msg);
    static void OnSyncPlayerRoll(const Pb::Ludo::LudoSyncToRoll& msg);
    static void OnSyncRollResult(const Pb::Ludo::LudoSyncRollResult& msg);
    static void OnSyncPlayerSelectChess(const Pb::Ludo::LudoSyncToSelectChess& msg);
    static void OnSyncSelectMoveResult(const Pb::Ludo::LudoSyncChessMoveResult& msg);
    static void OnSyncGameAuto(const Pb::Ludo::LudoSyncAuto& msg);
    static void OnSyncPlayerOffLine(const Pb::Ludo::LudoSyncOffline& msg);
    static void OnSyncPlayerRank(const Pb::Ludo::LudoSyncPlayerRank& msg);
    static void OnSyncGameEnd(const Pb::Ludo::LudoSyncGameEnd& msg);
    static void OnSyncRevokeInfo(const Pb::Ludo::LudoSyncRevokeInfo& msg);
    static void OnSyncPlayerQuitGame(const Pb::Ludo::LudoSyncQuitGame& msg);

private:
    /// The player whom a message names; null, and logged, if the match has none.
    static PlayerPtr FindPlayer(const Pb::Ludo::LudoPlayerInfo& playerMsg);
    static const char* FlagText(bool flag) { return flag ? "True" : "False"; }
};

} // namespace Ludo
