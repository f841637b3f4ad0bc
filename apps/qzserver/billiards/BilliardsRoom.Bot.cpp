/*
 * Plays a bot's turn through the same Take overloads that serve clients, so its inputs pass the
 * same checks. RunClock calls PlayForBot while the bot is to shoot and its opponent is present.
 * The first call plans a gesture, and later ones show the stage that the clock has reached.
 * Putting down a ball in hand drops the gesture, so the stroke gets a plan of its own.
 */
#include "qzserver/billiards/BilliardsRoom.h"

#include "qzserver/billiards/Wire.h"

#include <glm/common.hpp>

namespace QZServer
{

using namespace Pb::Billiards;
namespace Wire = Billiards::Wire;

namespace
{

// In milliseconds.
constexpr int64_t ThinkingTime = 1'000;
constexpr int64_t StageTime = 33;

// The stages at which each movement is complete.
constexpr int Carried = 24;
constexpr int Turned = 24;
constexpr int Sighted = Turned + 12;
constexpr int PulledBack = Sighted + 12;

/// The aim is off by at most so many hundredths of a degree, and usually by much less.
constexpr uint32_t WorstError = 120;

// Clamped to 0 before the first stage and 1 after the last; stage 12 of 0 to 24 gives 0.5.
double Progress(int stage, int from, int to)
{
    return glm::smoothstep<double>(from, to, stage);
}

} // namespace

void BilliardsRoom::PlayForBot()
{
    if (!_table->gesture)
        _table->gesture = PlanGesture();
    // Negative while the bot thinks. After that, 400 ms give stage 12, and a late update skips
    // stages instead of lagging behind.
    const int64_t elapsed = _world.now - _table->gesture->start;
    const auto stage = static_cast<int>(std::min<int64_t>(elapsed / StageTime, PulledBack));
    if (stage <= _table->gesture->shown)
        return;

    _table->gesture->shown = stage;
    if (_table->IsBallInHand())
        ShowPlacing(*_table->gesture);
    else
        ShowStroke(*_table->gesture);
}

Billiards::Gesture BilliardsRoom::PlanGesture()
{
    const Billiards::Layout balls = Wire::ToLayout(_table->balls);
    Billiards::Gesture gesture{.start = _world.now + ThinkingTime, .fromAngle = Wire::ToShot(_table->cue).angle};
    if (_table->IsBallInHand())
    {
        gesture.spot = ChooseSpot(_table->match, balls);
        return gesture;
    }
    gesture.shot = ChooseShot(_table->match, balls, Wire::ToPoint(_table->balls.cueball().pos()));
    const uint32_t left = RandomBelow(WorstError);
    // The difference of two draws is more often small than large. The cast keeps it signed: 30 and
    // 50 make -0.2 degrees.
    gesture.shot.angle += (static_cast<double>(left) - RandomBelow(WorstError)) / 100;
    return gesture;
}

void BilliardsRoom::ShowPlacing(const Billiards::Gesture& gesture)
{
    const uint32_t botId = _table->Shooter().userId;
    if (gesture.shown < Carried)
    {
        // Moves leave the stored cue ball alone, so every stage measures from the same point.
        const Billiards::Point from = Wire::ToPoint(_table->balls.cueball().pos());
        InputCueBallMove move;
        *move.mutable_pos() = Wire::ToPosition(glm::mix(from, gesture.spot, Progress(gesture.shown, 0, Carried)));
        return Take(botId, move);
    }
    InputCueBallOver placing;
    *placing.mutable_pos() = Wire::ToPosition(gesture.spot);
    // The parameter refers to this very object, so nothing may read it after the reset.
    _table->gesture.reset();
    Take(botId, placing);
}

void BilliardsRoom::ShowStroke(const Billiards::Gesture& gesture)
{
    const uint32_t botId = _table->Shooter().userId;
    if (gesture.shown < PulledBack)
    {
        // Takes the shorter way round: from 350 to 10 degrees, -340 becomes 20.
        const double turn = std::remainder(gesture.shot.angle - gesture.fromAngle, 360);
        InputSelect aim;
        *aim.mutable_cueinfo() = Wire::ToCue({gesture.fromAngle + turn * Progress(gesture.shown, 0, Turned),
                                              gesture.shot.power * Progress(gesture.shown, Sighted, PulledBack)});
        return Take(botId, aim);
    }
    InputHit hit;
    hit.set_ring(_table->ring);
    *hit.mutable_cueinfo() = Wire::ToCue(gesture.shot);
    Take(botId, hit);
}

} // namespace QZServer
