#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// Plays one sound at a time. Whether it is playing follows game time, so it behaves the same without a device.
/// It stops when it is disabled.
class AudioSource : public Component
{
public:
    const std::shared_ptr<const Sound>& GetSound() const { return _sound; }
    /// Stops the sound that was playing.
    void SetSound(std::shared_ptr<const Sound> sound);

    bool IsLooping() const { return _loop; }
    /// A sound that is playing finishes its present round first.
    void SetLoop(bool loop);
    float Volume() const { return _volume; }
    /// A linear gain from 0 to 1.
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// From the start. Does nothing without a sound.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    void StartVoice();
    float Gain() const { return _muted ? 0 : _volume; }

    std::shared_ptr<const Sound> _sound;
    std::unique_ptr<Voice> _voice;
    /// The game time at which the present round of the sound ends.
    double _roundEnd = 0;
    float _volume = 1;
    bool _loop = false;
    bool _muted = false;
    bool _playing = false;
    bool _voiceLoops = false;
};

} // namespace Engine
