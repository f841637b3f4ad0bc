#pragma once

#include "engine/scene/Component.h"

namespace Billiards
{
/// A part of the table scene or of the HUD. The match can begin once each of them has called `InitComplete`.
class BaseGameComponent : public Engine::Component
{
public:
    /// Every override ends with `InitComplete`.
    virtual void Init() { InitComplete(); }
    /// Back to the state at the start of a match.
    virtual void Reset() {}

protected:
    void InitComplete();
};
} // namespace Billiards
