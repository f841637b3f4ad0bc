/*
 * Steps through a list of sprites on a timer. Each update adds the frame time, and once the delay
 * is exceeded it moves one frame in the current direction and shows it. Playback flags and the
 * current frame persist between calls, so Resume keeps the direction while Play sets it forward.
 */
#include "frame/widgets/UISpriteFrameAnimation.h"

#include "engine/content/Attributes.h"
#include "engine/content/Content.h"
#include "engine/core/Parse.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace QZFrame
{

void UISpriteFrameAnimation::Configure(const Engine::Attributes& attributes)
{
    const std::string frames = attributes.Text("frames");
    for (const std::string_view name : Engine::Split(frames, " ,\n"))
        SpriteFrames.push_back(Engine::Use<Engine::Content>().Find<Engine::Sprite>(name));
    FPS = attributes.Float("fps", FPS);
    // An interval takes precedence over a frame rate given as well.
    if (attributes.Has("interval"))
        SetModel(FrameModel::Interval, attributes.Float("interval"));
    AutoPlay = attributes.Flag("autoPlay");
    Loop = attributes.Flag("loop");
}

void UISpriteFrameAnimation::SetModel(FrameModel model, float value)
{
    Model = model;
    (model == FrameModel::FPS ? FPS : Interval) = value;
}

void UISpriteFrameAnimation::PlayReverse()
{
    IsPlaying = true;
    Foward = false;
}

void UISpriteFrameAnimation::Stop()
{
    _curFrame = 0;
    SetSprite(0);
    Pause();
}

void UISpriteFrameAnimation::Rewind()
{
    Stop();
    Play();
}

void UISpriteFrameAnimation::SetSprite(int idx)
{
    // The current frame is not changed here, so playback goes on from where it was.
    if (idx < 0 || idx >= FrameCount())
        return;
    auto& image = GetObject().Require<Engine::Image>();
    image.SetSprite(SpriteFrames[idx]);
    image.SetNativeSize();
}

void UISpriteFrameAnimation::OnStart()
{
    if (AutoPlay)
        Play();
}

void UISpriteFrameAnimation::OnUpdate()
{
    if (!IsPlaying || SpriteFrames.empty())
        return;
    _delta += Engine::Time::Delta();
    if (_delta <= GetTargetDelay())
        return;

    // Time beyond the delay is dropped, so a slow update advances one frame, not several.
    _delta = 0;
    const int next = _curFrame + (Foward ? 1 : -1);
    // Without looping, the last frame reached stays on show.
    if (!Loop && (next < 0 || next >= FrameCount()))
    {
        Pause();
        return;
    }
    // Adding the count wraps backwards too: from frame 0 of 4, (-1 + 4) % 4 = 3.
    _curFrame = (next + FrameCount()) % FrameCount();
    SetSprite(_curFrame);
}

} // namespace QZFrame
