#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace QZFrame
{

/// The ring that pulses round a head while its user speaks. Add it to the ring's object, which has an image and a
/// group; it takes the brand's colour and starts hidden.
class SpeakingRing : public Engine::Component
{
public:
    /// `growth` eases the ring's growth, which otherwise takes the tweens' default easing. Its fade is linear.
    explicit SpeakingRing(std::optional<Engine::Ease> growth = std::nullopt) : _growth(growth) {}

    /// Shows it, from where it was paused.
    void Play();
    /// Both hide it; after `Stop` it starts afresh.
    void Pause();
    void Stop();

protected:
    void OnCreate() override;

private:
    std::optional<Engine::Ease> _growth;
    Engine::Sequence _animQuence;
};

} // namespace QZFrame
