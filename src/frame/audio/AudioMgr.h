#pragma once

#include "frame/BaseFrameComponent.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine
{
class AudioSource;
}

namespace QZFrame
{

/// Plays music and sounds by the names of their clips. Volumes are linear gains from 0 to 1.
class AudioMgr : public FrameManager<AudioMgr>
{
public:
    void PlayMusic(std::string_view name, bool loop = true);
    /// Stops whatever music is playing.
    void StopMusic(std::string_view name);
    void MuteMusic(bool bMute);

    /// Plays on the name's own source: a sound that is still playing is neither restarted nor doubled.
    void PlaySound(std::string_view name, bool loop = false, float volume = 1);
    /// Plays on a new source, which goes after one length of the clip; such sounds overlap.
    void PlaySoundEx(std::string_view name, bool loop = false, float volume = 1);
    void StopSound(std::string_view name);
    /// Stops the sounds of `PlaySound` only.
    void StopAllSound();
    /// Reaches every sound, present and future.
    void MuteSound(bool bMute);

protected:
    void OnCreate() override;

private:
    Engine::AudioSource& AddSource(std::string_view name);

    Engine::Ref<Engine::Object> _goRoot;
    Engine::Ref<Engine::AudioSource> _music;
    /// Plays nothing itself; the sources of sounds follow its mute switch.
    Engine::Ref<Engine::AudioSource> _sound;
    std::map<std::string, Engine::Ref<Engine::AudioSource>, std::less<>> SoundMap;
    uint64_t _lastSourceId = 0;
};

} // namespace QZFrame
