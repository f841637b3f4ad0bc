/*
 * Holds the match's state and raises UI events from its setters, but only when a value really
 * changes. Reset writes the fields directly and so bypasses those events.
 */
#include "billiards/game/model/GameData.h"

#include "billiards/game/BilliardsEvents.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"

#include <utility>

namespace Billiards
{
using QZFrame::QZEntry;

void GameData::SetIsGameStart(bool started)
{
    if (std::exchange(_isGameStart, started) != started && started)
        QZEntry::Event->Emit(EnumEventUI::GameStart, true);
}

void GameData::SetGameState(EnumGameState state)
{
    if (state == _gameState)
        return;
    // Both states are stored before the event goes out, so a handler that asks for GameState gets
    // the new one.
    const EnumGameState previous = _gameStatePre = std::exchange(_gameState, state);
    QZEntry::Event->Emit(EnumEventUI::GameStateChange, state, previous);
}

int GameData::GetRemainBall(int playerPos) const
{
    const auto found = _dictRemainBallNum.find(playerPos);
    return found == _dictRemainBallNum.end() ? 0 : found->second;
}

void GameData::Reset()
{
    WhiteBallPos = {0, 0};
    _isGameStart = false;
    // A later SetGameState(ReadyToHit) finds no change and raises no event.
    _gameState = EnumGameState::ReadyToHit;
    _dictRemainBallNum.clear();
    IsFirstHit = false;
    Balls.clear();
    HoledBalls.clear();
    CueBall.reset();
}
} // namespace Billiards
