#pragma once

#include "billiards/game/model/MBall.h"
#include "billiards/game/model/MHoledBall.h"

#include <array>
#include <map>
#include <optional>

namespace Billiards
{
/// The record of one match.
class GameData
{
public:
    bool IsGameStart() const { return _isGameStart; }
    /// A change to true raises `EnumEventUI::GameStart`.
    void SetIsGameStart(bool started);

    EnumGameState GameState() const { return _gameState; }
    /// A change raises `EnumEventUI::GameStateChange`.
    void SetGameState(EnumGameState state);

    /// The balls that a seat has left to pot, the 8 included; 0 until it has a group.
    int GetRemainBall(int playerPos) const;
    void SetRemainBall(int playerPos, int remainBall) { _dictRemainBallNum[playerPos] = remainBall; }

    /// Raises no event.
    void Reset();

    Engine::Vec2 TableSize{0};
    /// The cushion markers, in the table's frame and in the world.
    Engine::Vec2 TableLeftBorder{0}, TableRightBorder{0}, TableTopBorder{0}, TableBottomBorder{0};
    Engine::Vec2 TableLeftBorderWorldPos{0}, TableRightBorderWorldPos{0};
    Engine::Vec2 TableTopBorderWorldPos{0}, TableBottomBorderWorldPos{0};

    Engine::Vec2 WhiteBallPos{0};
    int32_t StartBallPlayerId = 0;
    /// The result of the break has not arrived yet.
    bool IsFirstHit = true;
    std::array<int32_t, 2> LinkNumArray{};
    /// The last return from, and the last move to, the background, in milliseconds since 1970.
    int64_t ShowTime = 0, HideTime = 0;

    /// The last table that the server sent.
    std::vector<MBall> Balls;
    std::vector<MHoledBall> HoledBalls;
    std::optional<MBall> CueBall;
    /// The server's turn counter, echoed in the shot inputs.
    int32_t Ring = 0;

private:
    std::map<int, int> _dictRemainBallNum;
    bool _isGameStart = false;
    EnumGameState _gameStatePre = EnumGameState::HitBall;
    EnumGameState _gameState = EnumGameState::None;
};
} // namespace Billiards
