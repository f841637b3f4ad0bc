/*
 * Plays sounds through SDL_mixer on a fixed set of channels. Play turns the sound into a chunk,
 * takes the first channel that is neither held nor playing, and returns a voice that controls it.
 * The voice raises the channel's flag in _held and lowers it when destroyed, so it must not
 * outlive the device that owns the flags.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include "engine/audio/Sound.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace Engine
{
namespace
{

constexpr int ChannelCount = 32;
constexpr int SamplesPerSecond = 44100;
constexpr int BufferSamples = 1024;

class SdlVoice final : public Voice
{
public:
    SdlVoice(int channel, bool& held) : _channel(channel), _held(held) { _held = true; }

    ~SdlVoice() override
    {
        // A detached voice leaves its sound playing; the channel then stays taken through
        // Mix_Playing until the sound ends.
        if (!_detached)
            Mix_HaltChannel(_channel);
        _held = false;
    }

    void SetVolume(float volume) override
    {
        // MIX_MAX_VOLUME is 128, so 0.5 becomes 64, and anything above 1 stays at 128.
        Mix_Volume(_channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    void Detach() override { _detached = true; }

private:
    int _channel;
    bool& _held;
    bool _detached = false;
};

class SdlAudioDevice final : public AudioDevice
{
public:
    SdlAudioDevice() { Mix_AllocateChannels(ChannelCount); }

    ~SdlAudioDevice() override
    {
        // The chunks go first, while the mixer that they belong to is still open.
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Voice> Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume) override
    {
        Mix_Chunk* chunk = ChunkOf(sound);
        for (int channel = 0; chunk && channel < ChannelCount; ++channel)
        {
            // A held channel is skipped even when silent, because its voice could still halt or
            // change whatever played there next.
            if (_held[channel] || Mix_Playing(channel))
                continue;
            auto voice = std::make_unique<SdlVoice>(channel, _held[channel]);
            voice->SetVolume(volume);
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
            return voice;
        }
        return nullptr;
    }

    void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    /// The sound in the device's format, converted once and kept as long as the sound lives.
    Mix_Chunk* ChunkOf(const std::shared_ptr<const Sound>& sound)
    {
        std::erase_if(_chunks, [](const auto& entry) { return entry.first.expired(); });
        const auto [entry, isNew] = _chunks.try_emplace(sound, nullptr, Mix_FreeChunk);
        if (isNew)
        {
            SDL_RWops* file = SDL_RWFromConstMem(sound->Wav().data(), static_cast<int>(sound->Wav().size()));
            entry->second.reset(Mix_LoadWAV_RW(file, true));
            // A failed conversion stays in the map as null, so it is logged once and not tried
            // again while the sound lives.
            if (!entry->second)
                Log::Error("Cannot play the sound " + sound->Name + ": " + Mix_GetError());
        }
        return entry->second.get();
    }

    std::map<std::weak_ptr<const Sound>, Chunk, std::owner_less<>> _chunks;
    /// The channels that a voice still controls, whether or not they have fallen silent.
    std::array<bool, ChannelCount> _held{};
};

} // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice()
{
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SamplesPerSecond, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0)
        return std::make_unique<SdlAudioDevice>();

    Log::Warning(std::string("No sound device, going on in silence: ") + SDL_GetError());
    // Undoes the successful start of the subsystem; otherwise the device's destructor does that.
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace Engine
