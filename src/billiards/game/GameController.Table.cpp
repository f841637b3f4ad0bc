/*
 * Puts the server's table on screen. The rack, a shot result, a restore and a rejoin all go
 * through ShowTable, which ends the running shot and rebuilds the balls, the target strip and the
 * end rail from the same data. CheckCanGameStart waits for both the start message and the finished
 * screen, in whichever order they come.
 */
#include "billiards/game/GameController.h"

#include "billiards/game/hud/TargetBallComponent.h"
#include "billiards/game/hud/VsComponent.h"
#include "billiards/game/rules/BallUtility.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/game/table/CueComponent.h"
#include "billiards/game/table/EndBallComponent.h"

#include <algorithm>

namespace Billiards
{
namespace
{
/// In the server's order, each object ball once.
std::vector<int> BallNumbers(const std::vector<MHoledBall>& holedBalls)
{
    // Ids 3, 5, 3 become 3, 5.
    std::vector<int> numbers;
    for (const MHoledBall& ball : holedBalls)
        if (BallUtility::IsObjectBall(ball.Id) && std::ranges::find(numbers, ball.Id) == numbers.end())
            numbers.push_back(ball.Id);
    return numbers;
}
} // namespace

void GameController::OnNetGameStart()
{
    // Remembered because the message may come before the components exist;
    // OnGameComponentInitComplete checks again.
    _isReceiveGameStartMsg = true;
    CheckCanGameStart();
}

void GameController::CheckCanGameStart()
{
    const bool screenIsReady = _ballComponent && _curInitCount == ControlCount;
    // One client makes the call, the one whose round it is, and a table that already has balls is
    // left alone.
    if (_isReceiveGameStartMsg && screenIsReady && IsMyRound() && GameData.Balls.empty() &&
        !_ballComponent->GetWhiteBall())
        _ballComponent->CreateBallNet(_cueComponent->GetAngle(), _cueComponent->GetPower());
}

void GameController::OnGameInit(const std::vector<MBall>& balls, const MBall& whiteBall)
{
    GameData.IsFirstHit = true;
    ShowTable(whiteBall, balls, {});
    // The intro leads to StartGame, so a match already running must not show it.
    if (!GameData.IsGameStart())
        _vsComponent->Show();
}

void GameController::OnHitResult()
{
    GameData.IsFirstHit = false;
    ShowTable(GameData.CueBall, GameData.Balls, GameData.HoledBalls);
    // This becomes the table to which ResetToLastRoundValue returns.
    _ballComponent->SaveLastRoundValue();
}

void GameController::OnTipRestore()
{
    ShowTable(GameData.CueBall, GameData.Balls, GameData.HoledBalls);
}

void GameController::OnRefreshGameInfo(const std::vector<MBall>& balls, const std::optional<MBall>& whiteBall,
                                       const std::vector<MHoledBall>& holedBalls, const std::optional<MCue>& cue)
{
    // Before the rack there is no table to show.
    if (balls.empty() && holedBalls.empty())
        return;
    ShowTable(whiteBall, balls, holedBalls);
    // Balls on a client that has not started mean it joined a running match: the break counts as
    // played and the intro is skipped.
    if (!GameData.IsGameStart() && _ballComponent->GetWhiteBall())
    {
        GameData.IsFirstHit = false;
        GameData.SetIsGameStart(true);
    }
    // Without cue data the aim falls back to a default MCue.
    const MCue aim = cue.value_or(MCue{});
    _cueComponent->RestoreAim(aim.Power, aim.Angle);
}

void GameController::ShowTable(const std::optional<MBall>& whiteBall, const std::vector<MBall>& balls,
                               const std::vector<MHoledBall>& holedBalls)
{
    // The server's table ends the shot, also on a client that lags so far that it has not struck yet.
    _cueComponent->CancelHit();
    _shotPhase = ShotPhase::None;
    _canHit = true;
    // A report kept from the old shot must not be reused for the new table.
    InputResult.reset();

    _ballComponent->CreateBallWithInfo(whiteBall, balls, holedBalls);
    const std::vector<int> pocketed = BallNumbers(holedBalls);
    _targetBallComponent->SyncNetInfo(pocketed);
    _endBallComponent->RefreshEndBallWithNetData(pocketed);
}
} // namespace Billiards
