/*
 * Makes short effects from templates: Spawn puts a copy under Container, Show<T> in the header
 * adds the effect class to it, and that class animates the object and then destroys it.
 */
#include "billiards/game/table/EffectComponent.h"

#include "engine/content/Template.h"
#include "engine/render/WorldSprite.h"
#include "engine/tween/Tween.h"
#include "frame/QZEntry.h"
#include "frame/res/ResourcesMgr.h"

namespace Billiards
{
using Engine::Tween;

void EffectInHole::Show()
{
    auto& sprite = GetObject().Require<Engine::WorldSprite>();
    sprite.SetColor({});
    // Grows from nothing to 1.5 in half a second, overshooting a little through OutBack, then
    // fades for 0.2 seconds before Release.
    GetObject().SetLocalScale(0);

    const Engine::Sequence flash(*this);
    flash.Append(Tween::Scale(GetObject(), Engine::Vec2(1.5f), 0.5f).Eased(Engine::Ease::OutBack));
    flash.Append(Tween::Number(sprite, 1, 0, 0.2f, [&sprite](float alpha) { sprite.SetAlpha(alpha); }));
    flash.AppendCallback([this] { Release(); });
}

Engine::Object* EffectComponent::Spawn(const std::string& templateName, Engine::Vec2 worldPos)
{
    const auto source = QZFrame::QZEntry::Res->LoadRes<Engine::Template>(templateName);
    if (!source)
        return nullptr;
    Engine::Object& effect = source->Instantiate(&GetObject().At("Container"));
    effect.SetActive(true);
    effect.SetWorldPosition(worldPos);
    return &effect;
}
} // namespace Billiards
