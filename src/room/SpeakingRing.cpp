/*
 * Pulses the ring with one looping sequence, which Play builds when there is none alive. Pause
 * keeps it for Play to resume; Stop kills it, so that the next Play builds a new one. All three
 * also show or hide the object itself.
 */
#include "room/SpeakingRing.h"

#include "engine/scene/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "frame/GlobalData.h"

namespace QZFrame
{

using Engine::Color;
using Engine::Tween;

void SpeakingRing::OnCreate()
{
    const bool isQazzo = GlobalData::RunType == RunModeType::Qazzo;
    GetObject().Require<Engine::Image>().SetColor(isQazzo ? Color::FromBytes(95, 161, 239)
                                                          : Color::FromBytes(252, 211, 20));
    GetObject().SetActive(false);
}

void SpeakingRing::Play()
{
    Engine::Object& ring = GetObject();
    ring.SetActive(true);
    if (_animQuence.IsAlive())
        return _animQuence.Resume();

    Engine::Group& group = ring.Require<Engine::Group>();
    const auto fade = Tween::Number(group, 1, 0.2f, 1, [&group](float alpha) { group.SetAlpha(alpha); });
    const auto grow = Tween::Scale(ring, Engine::Vec2(1.3f), 1);
    if (_growth)
        grow.Eased(*_growth);
    // In each round the scale is set to 1 in no time, then grows to 1.3 while the alpha falls from
    // 1 to 0.2 over the same duration. The first step undoes the 1.3 that the round before left.
    _animQuence = Engine::Sequence(*this);
    _animQuence.Append(Tween::Scale(ring, Engine::Vec2(1), 0))
        .Append(grow)
        .Join(fade.Eased(Engine::Ease::Linear))
        .Loop();
}

void SpeakingRing::Pause()
{
    _animQuence.Pause();
    GetObject().SetActive(false);
}

void SpeakingRing::Stop()
{
    _animQuence.Kill();
    GetObject().SetActive(false);
}

} // namespace QZFrame
