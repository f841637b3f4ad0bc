/*
 * Keeps the set of balls, all cloned from one template, and answers questions about them.
 * CreateBall makes and racks a full set, while CreateBallWithInfo makes only the balls that the
 * given records name; the cue ball must exist before it is hit, placed or saved. It is held apart
 * from _listBall, so queries over that list concern object balls only. Saving and restoring a
 * round is passed on to each ball.
 */
#include "billiards/game/table/BallComponent.h"

#include "billiards/game/GameController.h"
#include "billiards/game/rules/BallUtility.h"
#include "billiards/game/rules/Rack.h"
#include "billiards/game/table/Ball.h"
#include "billiards/room/SocketController.h"
#include "engine/scene/Object.h"
#include "frame/log/QZLog.h"

#include <fmt/format.h>

#include <algorithm>

namespace Billiards
{
using Engine::Vec2;

namespace
{
// Takes the list by value, so erasing from it leaves the caller's list, often _listBall itself, as
// it was.
template <class Test>
std::vector<Ball*> Select(std::vector<Ball*> balls, Test wanted)
{
    std::erase_if(balls, [&](const Ball* ball) { return !wanted(*ball); });
    return balls;
}

std::string Describe(Vec2 position)
{
    return fmt::format("({:.2f}, {:.2f})", position.x, position.y);
}

// Recorded positions are in the world, unlike those of the rack, which are local to this object.
// The ball also comes to rest and becomes Idle.
void Snap(Ball& ball, const MBall& record)
{
    ball.SetPosition(record.Pos);
    ball.SetRotation(record.Rotation);
}
} // namespace

void BallComponent::OnCreate()
{
    _ball = GetObject().Parent()->At("Ball");
}

void BallComponent::Reset()
{
    _bInitComplete = false;
    ResetAllBalls();
}

void BallComponent::CreateBallNet(float angle, float power)
{
    if (!_whiteBall)
        CreateBall();
    SocketController::InputInit(_listBall, *_whiteBall, angle, power);
}

void BallComponent::CreateBall()
{
    for (int ballNum = 0; ballNum < CGameData::BallCount; ++ballNum)
        AddBall(ballNum);
    // Racking comes after all balls exist, because ResetAllBalls returns at once without a cue
    // ball and fills only as many slots as there are balls in the list.
    ResetAllBalls();
    _bInitComplete = true;
    QZLog::Log(Describe(GetWhiteBallLocalPos()));
    // Gives ResetToLastRoundValue the fresh rack to return to before any shot has been played.
    SaveLastRoundValue();
}

void BallComponent::ResetAllBalls()
{
    if (!_whiteBall)
        return;
    const float tableHeight = GameController::Instance().GameData.TableSize.y;
    _whiteBall->SetLocalPosition(BreakSpot(tableHeight));
    _whiteBall->Reset();

    const Rack rack = MakeRack(tableHeight);
    for (size_t slot = 0; slot < _listBall.size(); ++slot)
    {
        // The ball objects keep their slots from rack to rack and only their numbers are dealt
        // anew, so the object at index 4 becomes the 8 whatever it was before.
        Ball& ball = *_listBall[slot];
        ball.SetLocalPosition(rack[slot].Pos);
        QZLog::Log("BallNum = {0}, BallPosition = {1}", ball.BallNum(), Describe(ball.Position()));
        ball.Reset();
        ball.SetBallNum(rack[slot].BallNum);
    }
}

void BallComponent::CreateBallWithInfo(const std::optional<MBall>& cueBall, const std::vector<MBall>& balls,
                                       const std::vector<MHoledBall>& holedBalls)
{
    // The lookup before each addition also covers a number that is listed twice or appears in both
    // lists: the second record finds the ball that the first one made.
    const auto addIfMissing = [this](int ballNum) {
        if (BallUtility::IsObjectBall(ballNum) && !FindBall(ballNum))
            AddBall(ballNum);
    };
    if (cueBall && !_whiteBall)
        AddBall(CGameData::BallWhite);
    for (const MBall& record : balls)
        addIfMissing(record.Id);
    for (const MHoledBall& record : holedBalls)
        addIfMissing(record.Id);

    RefreshBall(cueBall, balls, holedBalls);
    _bInitComplete = true;
}

// The order decides conflicts: holed balls are handled last, so a ball that is in both lists ends
// up hidden in its hole. Reset makes a listed ball visible again and clears its hole number, in
// case it was in a hole on this client.
void BallComponent::RefreshBall(const std::optional<MBall>& cueBall, const std::vector<MBall>& balls,
                                const std::vector<MHoledBall>& holedBalls)
{
    for (Ball* ball : _listBall)
        ball->ResetRigidbody();
    for (const MBall& record : balls)
        if (Ball* ball = FindBall(record.Id))
        {
            Snap(*ball, record);
            ball->Reset();
        }
    if (cueBall && _whiteBall)
        Snap(*_whiteBall, *cueBall);
    for (const MHoledBall& record : holedBalls)
        if (Ball* ball = FindBall(record.Id))
            ball->RefreshInHole(record.Hole);
}

void BallComponent::AddBall(int ballNum)
{
    Engine::Object& object = _ball->Clone(&GetObject());
    object.SetActive(true);
    Ball& ball = object.Add<Ball>();
    // The number has to come first, since it determines the type from which Init picks the drag.
    ball.SetBallNum(ballNum);
    ball.Init(ball.GetBallType());
    if (ballNum == CGameData::BallWhite)
        _whiteBall = ball;
    else
        _listBall.push_back(&ball);
}

// Searches object balls only; the cue ball's number gives null even when the cue ball exists.
Ball* BallComponent::FindBall(int ballNum) const
{
    const auto found = std::ranges::find(_listBall, ballNum, &Ball::BallNum);
    return found == _listBall.end() ? nullptr : *found;
}

Vec2 BallComponent::GetWhiteBallPos() const
{
    return _whiteBall->Position();
}

Vec2 BallComponent::GetWhiteBallLocalPos() const
{
    return _whiteBall->GetObject().LocalPosition();
}

void BallComponent::HitWhiteBall(float power, float angle)
{
    _whiteBall->Hit(power, angle);
}

void BallComponent::SetWhiteBallLocalPos(Vec2 position)
{
    _whiteBall->SetPosition(position);
    // Placing alone would leave a potted cue ball hidden and its hole number set.
    _whiteBall->Reset();
}

void BallComponent::EnableWhiteBall(bool enable)
{
    if (_whiteBall)
        _whiteBall->GetObject().SetActive(enable);
}

std::vector<EnumBallState> BallComponent::GetAllBallState() const
{
    std::vector<EnumBallState> states(_listBall.size());
    std::ranges::transform(_listBall, states.begin(), &Ball::GetBallState);
    return states;
}

// Active here means not in a hole, whether or not the ball's object is switched on.
std::vector<Ball*> BallComponent::GetAllActiveBall() const
{
    return Select(_listBall, [](const Ball& ball) { return !ball.IsInHole(); });
}

std::vector<Vec2> BallComponent::GetAllActiveBallPos() const
{
    std::vector<Vec2> positions;
    for (const Ball* ball : GetAllActiveBall())
        positions.push_back(ball->GetObject().LocalPosition());
    return positions;
}

std::vector<Ball*> BallComponent::GetAllInHoleBall() const
{
    std::vector<Ball*> balls = Select(_listBall, [](const Ball& ball) { return ball.IsInHole(); });
    // The times wrap around, so they are compared by their distance from one of them. A ball without a time went
    // in on the server's word, before those that this client saw drop.
    const auto timed = std::ranges::find_if(balls, [](const Ball* ball) { return ball->InHoleTime != 0; });
    const auto origin = static_cast<uint32_t>(timed == balls.end() ? 0 : (*timed)->InHoleTime);
    std::ranges::sort(balls, {}, [origin](const Ball* ball) {
        // The unsigned subtraction survives the wrap: with an origin of 2147483640, a drop 20 ms
        // later is stored as -2147483636, and the difference is still 20. This orders drops
        // correctly while they lie less than 2^31 ms, about 24.8 days, from the origin. Earlier
        // drops get a negative distance.
        const auto since = static_cast<int32_t>(static_cast<uint32_t>(ball->InHoleTime) - origin);
        // False sorts before true, which puts the balls without a time first. Their distances are
        // all equal, so their order among the children decides.
        return std::tuple(ball->InHoleTime != 0, since, ball->GetObject().SiblingIndex());
    });
    return balls;
}

std::vector<Ball*> BallComponent::GetMyBalls(EnumBallType group) const
{
    return Select(_listBall, [group](const Ball& ball) { return !ball.IsInHole() && ball.GetBallType() == group; });
}

// Only Move counts as moving. A ball is already in MoveEnd when it raises BallMoveEnd, so a
// listener that asks here for the last ball gets true. Before any ball exists the answer is true
// as well.
bool BallComponent::IsAllBallMoveEnd() const
{
    const auto moves = [](const Ball* ball) { return ball && ball->GetBallState() == EnumBallState::Move; };
    return !moves(_whiteBall.Get()) && std::ranges::none_of(_listBall, moves);
}

void BallComponent::ShowMyBallTips(EnumBallType group)
{
    if (!IsPlayerGroup(group))
        return;
    const std::vector<Ball*> mine = GetMyBalls(group);
    // Once the group is cleared, the 8 is the next ball to pot. If that is in a hole too, nothing
    // plays.
    for (Ball* ball : mine.empty() ? GetMyBalls(EnumBallType::Black) : mine)
        ball->ShowTipsTween();
}

void BallComponent::SaveLastRoundValue()
{
    _whiteBall->SaveLastRoundValue();
    std::ranges::for_each(_listBall, &Ball::SaveLastRoundValue);
}

// Needs the cue ball and an earlier SaveLastRoundValue; a ball that was never saved would go to
// the world's origin as Idle.
void BallComponent::ResetToLastRoundValue()
{
    _whiteBall->ResetToLastRoundValue();
    std::ranges::for_each(_listBall, &Ball::ResetToLastRoundValue);
}
} // namespace Billiards
