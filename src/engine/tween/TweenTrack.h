#pragma once

#include "engine/core/Services.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine
{

/// The state behind a `Tween` handle: a single change, or a sequence of steps.
struct TweenTrack
{
    struct Step
    {
        float start = 0;
        std::shared_ptr<TweenTrack> track;
    };

    bool IsAlive() const;
    /// With the delay and all loops; infinite for an endless tween.
    float TotalSeconds() const;
    /// Plays up to `seconds` after its creation or, in a sequence, after its place there.
    void PlayTo(double seconds);
    void KillAll(const Owner::Life* life);

    std::shared_ptr<const Owner::Life> target;
    std::shared_ptr<const Owner::Life> owner;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    bool pingPong = false;
    Ease ease = Ease::OutQuad;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    Tween::Action onStart, onUpdate, onComplete;

    /// In order of their starts.
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    double elapsed = 0;
    int64_t loopsDone = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool inSequence = false;

private:
    void Show(double secondsInLoop);
    void RewindSteps();
    void Run(const Tween::Action& action);
};

/// Plays the tweens that are in no sequence, oldest first.
class TweenPlayer : public System
{
public:
    void OnAnimate() override;

    std::vector<std::shared_ptr<TweenTrack>> Tracks;
};

} // namespace Engine
