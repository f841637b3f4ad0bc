#pragma once

#include "billiards/game/support/BaseGameComponent.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

namespace Billiards
{
/// A short effect that plays once and destroys itself. Its template is named "P_" plus its class.
class EffectBase : public Engine::Component
{
public:
    virtual void Show() = 0;
    void Release() { GetObject().Destroy(); }
};

/// The flash at a pocket that takes a ball.
class EffectInHole : public EffectBase
{
public:
    void Show() override;
};

class EffectComponent : public BaseGameComponent
{
public:
    template <std::derived_from<EffectBase> T>
    void Show(Engine::Vec2 worldPos)
    {
        if (Engine::Object* effect = Spawn("P_" + Engine::ShortTypeName(typeid(T)), worldPos))
            effect->Add<T>().Show();
    }

private:
    /// Null when the template is missing.
    Engine::Object* Spawn(const std::string& templateName, Engine::Vec2 worldPos);
};
} // namespace Billiards
