/*
 * Converts between the messages' fixed-point integers and the floating-point values of a match,
 * tests reported tables and builds the closing result. A reported table should pass IsWhole before
 * ToLayout reads it, because ToLayout takes every id and position as it comes.
 */
#include "qzserver/billiards/Wire.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace QZServer::Billiards::Wire
{
namespace
{

constexpr double FixedOne = 100'000;
constexpr uint32_t WinnerScore = 8;
constexpr uint32_t LoserScore = 2;

// Scales by 100,000 and cuts toward zero, so 1.234567 becomes 123456. The scaled value has to fit
// in 32 bits, which limits the input to about 21,474 either way.
int32_t ToFixed(double value)
{
    return static_cast<int32_t>(value * FixedOne);
}

bool IsComplete(const Pb::Billiards::Ball& ball)
{
    return ball.has_pos() && ball.has_rot();
}

} // namespace

Point ToPoint(const Pb::Billiards::Postion& position)
{
    return Point(position.x(), position.y()) / FixedOne;
}

Pb::Billiards::Postion ToPosition(Point point)
{
    Pb::Billiards::Postion position;
    position.set_x(ToFixed(point.x));
    position.set_y(ToFixed(point.y));
    return position;
}

Shot ToShot(const Pb::Billiards::Cue& cue)
{
    return {cue.angle() / FixedOne, cue.power() / FixedOne};
}

Pb::Billiards::Cue ToCue(Shot shot)
{
    Pb::Billiards::Cue cue;
    // Brings the angle into a single turn first: for -90, floor(-0.25) is -1, so it becomes 270
    // and is sent as 27000000.
    cue.set_angle(ToFixed(shot.angle - 360 * std::floor(shot.angle / 360)));
    cue.set_power(ToFixed(shot.power));
    return cue;
}

// Pocketed and remaining ids together must be 1 to ObjectBalls in some order, so a missing,
// repeated or foreign id fails. Pocketed balls need no position or rotation.
bool IsWhole(const Balls& balls)
{
    std::vector<int> numbers = PocketedNumbers(balls);
    for (const auto& ball : balls.balls())
        numbers.push_back(static_cast<int>(ball.id()));
    std::vector<int> all(ObjectBalls);
    std::iota(all.begin(), all.end(), 1);
    return std::ranges::is_permutation(numbers, all) && IsComplete(balls.cueball()) &&
           std::ranges::all_of(balls.balls(), IsComplete);
}

Layout ToLayout(const Balls& balls)
{
    Layout layout;
    for (const auto& ball : balls.balls())
        layout[static_cast<int>(ball.id())] = ToPoint(ball.pos());
    return layout;
}

std::vector<int> PocketedNumbers(const Balls& balls)
{
    std::vector<int> numbers;
    for (const auto& ball : balls.holedinfo())
        numbers.push_back(static_cast<int>(ball.id()));
    return numbers;
}

Pb::Billiards::SyncGameResult Result(const Table& table, size_t winner)
{
    Pb::Billiards::SyncGameResult push;
    for (const size_t seat : {winner, OpponentOf(winner)})
    {
        const Player& player = table.players[seat];
        Pb::Billiards::GameResult& row = *push.add_result();
        row.set_playerid(player.userId);
        row.set_userid(player.userId);
        row.set_iswin(seat == winner);
        row.set_rank(seat == winner ? 1 : 2);
        row.set_score(seat == winner ? WinnerScore : LoserScore);
        row.set_nickname(player.profile.name);
        row.set_headavatar(player.profile.avatarUrl);
    }
    return push;
}

} // namespace QZServer::Billiards::Wire
