#pragma once

#include "engine/audio/AudioDevice.h"

namespace Engine
{

/// The system's default sound output. Null, after one line in the log, if there is none.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice();

} // namespace Engine
