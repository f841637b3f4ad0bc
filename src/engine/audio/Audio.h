#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Services.h"
#include "engine/core/Signal.h"

#include <string>

namespace Engine
{

/// The way from audio sources to the loudspeaker, if there is one. Reached with `Use<Audio>()`.
class Audio : public System
{
public:
    using DeviceOpener = std::function<std::unique_ptr<AudioDevice>()>;

    /// It is called once, for the first sound, so that a slow device does not hold up the start. It may give null.
    void SetDeviceOpener(DeviceOpener open) { _open = std::move(open); }

    /// Null without a device.
    std::unique_ptr<Voice> Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume);

    /// With the name of each sound that a source starts, whether or not it can be heard.
    Signal<const std::string&> Started;

private:
    void OnPause(bool paused) override;

    DeviceOpener _open;
    std::unique_ptr<AudioDevice> _device;
};

} // namespace Engine
