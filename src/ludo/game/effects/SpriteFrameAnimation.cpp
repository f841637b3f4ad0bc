/*
 * Plays a list of sprites on one image, stepping through it in OnUpdate. PlayMovie stores the
 * arguments and loads the frames; a list that is not empty is what marks a run as under way. At
 * the end the list is emptied, the object hidden and, for dice only, an event sent.
 */
#include "ludo/game/effects/SpriteFrameAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"
#include "frame/res/ResourcesMgr.h"

#include <fmt/format.h>

namespace Ludo
{

using QZFrame::QZEntry;

void SpriteFrameAnimation::OnCreate()
{
    _image = GetObject().Require<Engine::Image>();
    GetObject().SetActive(false);
}

void SpriteFrameAnimation::PlayMovie(const GameMovieArgs& eventArgs)
{
    movieArgs = eventArgs;
    LoadSpriteList();
}

void SpriteFrameAnimation::LoadSpriteList()
{
    const GameMovieArgs& args = movieArgs.value();
    const bool isDice = args.type == EnumMovieType::Dice;
    frameList.clear();
    // Dice go round twice: 8 images make 16 entries, so a time of 0.7 seconds gives each about
    // 0.044.
    for (int lap = 0; lap < (isDice ? 2 : 1); ++lap)
    {
        for (uint32_t i = 1; i <= args.imageCount; ++i)
        {
            const auto name =
                isDice ? fmt::format("DiceAnimation0{}_{}", i, args.skinId) : fmt::format("T_Effect_End0{}", i);
            frameList.push_back(QZEntry::Res->LoadRes<Engine::Sprite>(name));
        }
    }
    GetObject().SetActive(true);
    QZLog::Log("播放动画:{}__{}", frameList.size(), args.time);
}

void SpriteFrameAnimation::OnUpdate()
{
    // IsPlay comes first, as an empty list would make the division one by zero.
    if (!IsPlay() || Engine::Time::Now() - timer <= std::abs(movieArgs->time / static_cast<float>(frameList.size())))
        return;
    // The run ends in place of its last frame.
    if (FrameIndex + 1 >= frameList.size())
    {
        Finish();
        return;
    }

    // Of 16 entries, those at 0 to 14 are shown, and the next due step ends the run.
    _image->SetSprite(frameList[FrameIndex++]);
    _image->SetNativeSize();
    timer = Engine::Time::Now();
}

void SpriteFrameAnimation::Stop()
{
    // The arguments stay, so LoadSpriteList can play the same run again from its first frame.
    FrameIndex = 0;
    frameList.clear();
    GetObject().SetActive(false);
}

void SpriteFrameAnimation::Finish()
{
    Stop();
    // The arguments are taken out before the event goes out, so a listener can start a new run
    // without losing it.
    const GameMovieArgs args = *std::exchange(movieArgs, std::nullopt);
    if (args.type == EnumMovieType::Dice)
        QZEntry::Event->Emit(EnumUIEvent::DiceAnimationPlayEnd, args);
}

} // namespace Ludo
