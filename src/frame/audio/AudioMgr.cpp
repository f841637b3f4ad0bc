/*
 * Plays clips through audio sources that all sit on one child object, `SoundRoot`. Music has a
 * single source, `PlaySound` keeps one source per name in `SoundMap`, and `PlaySoundEx` makes a
 * source that a timer destroys. Clips come from `QZEntry::Res` and the timer from
 * `QZEntry::Timer`, so both have to be set before the first sound.
 */
#include "frame/audio/AudioMgr.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "frame/QZEntry.h"
#include "frame/res/ResourcesMgr.h"
#include "frame/timer/TimerMgr.h"

namespace QZFrame
{
namespace
{

std::shared_ptr<Engine::Sound> LoadClip(std::string_view name)
{
    auto clip = QZEntry::Res->LoadRes<Engine::Sound>(name);
    if (!clip)
        Engine::Log::ErrorOnce("The sound \"" + std::string(name) + "\" is missing");
    return clip;
}

// Loop and volume take effect even on a source that is already playing; only the start is skipped.
void Play(Engine::AudioSource& source, bool loop, float volume)
{
    source.SetLoop(loop);
    source.SetVolume(volume);
    if (!source.IsPlaying())
        source.Play();
}

} // namespace

void AudioMgr::OnCreate()
{
    FrameManager::OnCreate();
    _goRoot = Engine::Object::Create("SoundRoot", &GetObject());
    _music = _goRoot->Add<Engine::AudioSource>();
    _sound = _goRoot->Add<Engine::AudioSource>();
}

void AudioMgr::PlayMusic(std::string_view name, bool loop)
{
    // Without this stop, `Play` could find the source still playing and not start the new clip. It
    // also makes the same name begin again.
    _music->Stop();
    _music->SetSound(LoadClip(name));
    Play(*_music, loop, 1);
}

void AudioMgr::StopMusic(std::string_view /*name*/)
{
    _music->Stop();
}

void AudioMgr::MuteMusic(bool bMute)
{
    _music->SetMuted(bMute);
}

void AudioMgr::PlaySound(std::string_view name, bool loop, float volume)
{
    // The source stays in the map after the sound ends, so the clip is loaded once per name.
    auto found = SoundMap.find(name);
    if (found == SoundMap.end())
        found = SoundMap.emplace(name, AddSource(name)).first;
    Play(*found->second, loop, volume);
}

void AudioMgr::PlaySoundEx(std::string_view name, bool loop, float volume)
{
    Engine::AudioSource& source = AddSource(name);
    Play(source, loop, volume);
    // The lifetime is one clip length even when `loop` is set, and 0 when the clip is missing. The
    // counter gives each source its own timer name.
    const float length = source.GetSound() ? source.GetSound()->Length() : 0;
    QZEntry::Timer->StartTime(std::to_string(++_lastSourceId), length, {&source, &Engine::AudioSource::Destroy});
}

void AudioMgr::StopSound(std::string_view name)
{
    if (const auto found = SoundMap.find(name); found != SoundMap.end())
        found->second->Stop();
}

void AudioMgr::StopAllSound()
{
    for (const auto& [name, source] : SoundMap)
        source->Stop();
}

void AudioMgr::MuteSound(bool bMute)
{
    // Walks the components rather than `SoundMap` in order to reach the sources of `PlaySoundEx`
    // too. `_sound` is muted along with them, and `AddSource` copies its state to later sources.
    for (Engine::Component& component : _goRoot->Components())
        if (auto* source = dynamic_cast<Engine::AudioSource*>(&component); source && source != _music.Get())
            source->SetMuted(bMute);
}

Engine::AudioSource& AudioMgr::AddSource(std::string_view name)
{
    auto& source = _goRoot->Add<Engine::AudioSource>();
    source.SetSound(LoadClip(name));
    source.SetMuted(_sound->IsMuted());
    return source;
}

} // namespace QZFrame
