#pragma once

#include "engine/scene/Component.h"

namespace vexa2flutter
{

/// Sits in the boot scene, and brings the channel up before the host's first message.
class GameEntry : public Engine::Component
{
protected:
    void OnCreate() override;
};

} // namespace vexa2flutter
