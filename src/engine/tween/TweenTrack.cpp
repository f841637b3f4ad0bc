/*
 * Moves tweens forward in game time. The player adds each frame's delta to a free track's elapsed
 * time and hands the total to PlayTo, which finds the loop it falls in and shows the value there.
 * A sequence passes its time on to its steps, which are therefore driven by their parent and not
 * by the player. Tracks that have ended are swept out after each round.
 */
#include "engine/tween/TweenTrack.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine
{
namespace
{

/// Seconds; so that ten frames of 1/60 s complete a tween of 1/6 s.
constexpr double RoundingSlack = 1e-5;

} // namespace

bool TweenTrack::IsAlive() const
{
    return !killed && !complete && target->alive && (!owner || owner->alive);
}

float TweenTrack::TotalSeconds() const
{
    return loops == Tween::Forever ? std::numeric_limits<float>::infinity() : delay + duration * loops;
}

void TweenTrack::PlayTo(double seconds)
{
    seconds -= delay;
    if (seconds < -RoundingSlack || !IsAlive())
        return;
    if (!std::exchange(started, true))
    {
        Run(onStart);
        // RewindSteps clears started but leaves apply, so a replayed step runs onStart again
        // without taking a new start value.
        if (begin && !apply && IsAlive())
            apply = begin();
    }

    bool over = false;
    while (!over && IsAlive())
    {
        // One late call can finish several loops: with a duration of 1, four loops and 2.5
        // seconds, two loops are shown at their ends and the third at 0.5.
        const double inLoop = loopsDone == 0 ? seconds : seconds - static_cast<double>(duration) * loopsDone;
        if (inLoop < duration - RoundingSlack)
        {
            Show(inLoop);
            break;
        }
        Show(duration);
        over = ++loopsDone == loops;
        if (!over)
            RewindSteps();
        // An endless tween without length would never catch up with the time, so it plays one loop
        // per call.
        if (duration <= 0 && loops == Tween::Forever)
            break;
    }

    Run(onUpdate);
    if (over && IsAlive())
    {
        complete = true;
        if (const Tween::Action action = onComplete)
            action();
    }
}

void TweenTrack::Show(double secondsInLoop)
{
    if (apply)
    {
        const float t = duration > 0 ? static_cast<float>(secondsInLoop / duration) : 1;
        apply(Apply(ease, pingPong && loopsDone % 2 == 1 ? 1 - t : t));
    }
    for (size_t i = 0; i < steps.size() && IsAlive(); ++i)
        steps[i].track->PlayTo(secondsInLoop - steps[i].start);
}

void TweenTrack::RewindSteps()
{
    // Each step keeps the value that it first started from.
    for (const Step& step : steps)
    {
        step.track->started = step.track->complete = false;
        step.track->loopsDone = 0;
        step.track->RewindSteps();
    }
}

void TweenTrack::Run(const Tween::Action& action)
{
    if (action && IsAlive())
        action();
}

void TweenTrack::KillAll(const Owner::Life* life)
{
    killed = killed || target.get() == life;
    for (const Step& step : steps)
        step.track->KillAll(life);
}

void TweenPlayer::OnAnimate()
{
    // A tween that a callback makes begins in the next frame.
    for (size_t i = 0, count = Tracks.size(); i < count; ++i)
    {
        // Refers to the track and not to its slot, so it stays valid when a callback appends to
        // Tracks.
        TweenTrack& track = *Tracks[i];
        if (track.paused || track.inSequence)
            continue;
        track.elapsed += Time::Delta();
        if (!Guard([&] { track.PlayTo(track.elapsed); }))
            track.killed = true;
    }
    std::erase_if(Tracks, [](const auto& track) { return track->inSequence || !track->IsAlive(); });
}

} // namespace Engine
