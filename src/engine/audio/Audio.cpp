/*
 * Opens the sound device on first use and passes sounds and pauses to it.
 */
#include "engine/audio/Audio.h"

#include <utility>

namespace Engine
{

std::unique_ptr<Voice> Audio::Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume)
{
    // `_open` is emptied before the call, so a failed opening is not retried.
    if (const DeviceOpener open = std::exchange(_open, nullptr))
        _device = open();
    return _device ? _device->Play(sound, loop, volume) : nullptr;
}

void Audio::OnPause(bool paused)
{
    if (_device)
        _device->SetPaused(paused);
}

} // namespace Engine
