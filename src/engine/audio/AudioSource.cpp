/*
 * Keeps a sound's state by game time, with the device's voice merely following it. `Play` sets the
 * end of the round, and `OnUpdate` then ends the sound or begins another round.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace Engine
{

void AudioSource::SetSound(std::shared_ptr<const Sound> sound)
{
    Stop();
    _sound = std::move(sound);
}

void AudioSource::SetLoop(bool loop)
{
    // A sound past its end but not yet seen by `OnUpdate` would start playing again if `_loop`
    // became true.
    if (!IsPlaying())
        Stop();
    _loop = loop;
}

void AudioSource::SetVolume(float volume)
{
    _volume = volume;
    if (_voice)
        _voice->SetVolume(Gain());
}

void AudioSource::SetMuted(bool muted)
{
    _muted = muted;
    if (_voice)
        _voice->SetVolume(Gain());
}

void AudioSource::Play()
{
    Stop();
    if (!_sound || !IsRunning())
        return;
    _playing = true;
    _roundEnd = Time::Now() + _sound->Length();
    StartVoice();
    Use<Audio>().Started.Emit(_sound->Name);
}

void AudioSource::Stop()
{
    if (_voice && !_voiceLoops && Time::Now() >= _roundEnd)
        _voice->Detach();
    _voice.reset();
    _playing = false;
}

bool AudioSource::IsPlaying() const
{
    return _playing && (_loop || Time::Now() < _roundEnd);
}

void AudioSource::OnUpdate()
{
    if (!_playing || Time::Now() < _roundEnd)
        return;
    if (!_loop)
        return Stop();
    // Adding to the old end avoids drift: a 2-second round due at 2.0 but noticed at 2.03 still
    // ends next at 4.0.
    _roundEnd += _sound->Length();
    if (!_voiceLoops)
        StartVoice();
}

void AudioSource::StartVoice()
{
    _voice = Use<Audio>().Play(_sound, _loop, Gain());
    _voiceLoops = _loop;
}

} // namespace Engine
