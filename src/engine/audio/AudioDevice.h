#pragma once

#include <memory>

namespace Engine
{

class Sound;

/// One sound that a device is playing. Destroying it stops the sound.
class Voice
{
public:
    virtual ~Voice() = default;
    /// A linear gain from 0 to 1.
    virtual void SetVolume(float volume) = 0;
    /// Lets a sound that does not loop play out after this object is gone: the device lags behind the game's clock.
    virtual void Detach() = 0;
};

/// The loudspeaker. It must outlive its voices.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;
    /// Null if the sound cannot be played.
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

} // namespace Engine
