#pragma once

#include "engine/content/Asset.h"

namespace Engine
{

/// A sound clip: a whole PCM .wav file in memory.
class Sound : public Asset
{
public:
    /// Throws, naming the file, if the bytes are no .wav.
    Sound(const std::string& file, std::string bytes);

    const std::string& Wav() const { return _wav; }
    /// Seconds.
    float Length() const { return _length; }

private:
    std::string _wav;
    float _length;
};

} // namespace Engine
