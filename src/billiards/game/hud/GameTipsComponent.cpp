/*
 * Shows one banner at a time by switching objects on and off and then running a tween on the
 * chosen one. The public calls first set what is special to them, such as a head or a number, and
 * then go through Play, which picks the face, the group and the object to animate. Win and Lose
 * have objects of their own, apart from the two groups.
 */
#include "billiards/game/hud/GameTipsComponent.h"

#include "billiards/game/hud/Avatar.h"
#include "billiards/room/PlayerData.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "frame/GlobalData.h"

namespace Billiards
{
using Engine::Tween;
using enum EnumGameTipsType;

namespace
{
/// The child that each kind shows, in either group.
constexpr std::pair<EnumGameTipsType, const char*> Faces[] = {
    {MyStartBall, "MyStartBall"}, {YourRound, "YourRound"}, {HitHalfBall, "HitHalfBall"},
    {HitFullBall, "HitFullBall"}, {Foul, "Foul"},           {Link, "Link"}};

// Ends any tween still running on the banner, then resets scale and alpha, because an earlier run
// leaves it full-sized and transparent. The steps are 0.5 growing, 1 staying and 0.2 fading, with
// the callback last.
void PopUp(Engine::Object& banner, Engine::Ease ease, Engine::Callback<> cb)
{
    auto& opacity = banner.Require<Engine::Fadable>();
    Tween::KillAll(banner);
    banner.SetLocalScale(0);
    opacity.SetAlpha(1);

    const Engine::Sequence motion(banner);
    motion.Append(Tween::Scale(banner, Engine::Vec2(1), 0.5f).Eased(ease));
    motion.AppendInterval(1);
    motion.Append(Tween::Number(banner, 1, 0, 0.2f, [&opacity](float alpha) { opacity.SetAlpha(alpha); }));
    motion.AppendCallback(std::move(cb));
}
} // namespace

void GameTipsComponent::OnCreate()
{
    _container = GetObject().At("Container");
    _other = GetObject().At("Other");
    _win = GetObject().At("Win");
    _lose = GetObject().At("Lose");

    // Read from the right, the count comes before its words.
    if (QZFrame::GlobalData::LangType == QZFrame::LanguageType::Arab)
        for (const char* path : {"Container/Link/LabNum", "Container/Link/Text"})
        {
            // Negating x mirrors the part about its parent's origin and keeps its height: (-40, 5)
            // becomes (40, 5).
            Engine::Object& part = GetObject().At(path);
            part.SetLocalPosition(part.LocalPosition() * Engine::Vec2(-1, 1));
        }
}

void GameTipsComponent::ShowGameTip(EnumGameTipsType type, Engine::Callback<> cb)
{
    Play(*_container, type, std::move(cb));
}

void GameTipsComponent::ShowGameTipOther(EnumGameTipsType type, const PlayerData& player, Engine::Callback<> cb)
{
    ShowAvatar(_other->At<Engine::Image>("Head/HeadMask/Head"), player.Icon);
    _other->At("Foul/MyFreeBall").SetActive(type == MyFreeBall);
    _other->At("Foul/FreeBallOther").SetActive(type == Foul);
    // MyFreeBall has no entry in Faces, so it borrows the Foul face; the two children set above,
    // from the type as passed in, tell the cases apart.
    Play(*_other, type == MyFreeBall ? Foul : type, std::move(cb));
}

void GameTipsComponent::ShowLink(int linkNum)
{
    if (linkNum < 4 || linkNum > 7)
        return;
    _container->At<Engine::Text>("Link/LabNum").SetText(std::to_string(linkNum));
    ShowGameTip(Link);
}

void GameTipsComponent::Play(Engine::Object& group, EnumGameTipsType type, Engine::Callback<> cb)
{
    // A type without an entry, such as Win, switches off all the faces of the group.
    for (const auto& [kind, name] : Faces)
        group.At(name).SetActive(kind == type);
    _container->SetActive(&group == _container.Get());
    _other->SetActive(&group == _other.Get());
    _win->SetActive(type == Win);
    _lose->SetActive(type == Lose);

    if (type == Win || type == Lose)
        PopUp(type == Win ? *_win : *_lose, Engine::Ease::OutBack, std::move(cb));
    else
        PopUp(group, Engine::Ease::OutQuad, std::move(cb));
}
} // namespace Billiards
