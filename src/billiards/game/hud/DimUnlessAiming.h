#pragma once

#include "engine/scene/Component.h"

namespace Billiards
{
/// Fades its object's group while the local user may not aim, so that a control looks usable only when it is.
class DimUnlessAiming : public Engine::Component
{
    void OnUpdate() override;
};
} // namespace Billiards
