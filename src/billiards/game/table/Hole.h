#pragma once

#include "billiards/game/support/BaseGameComponent.h"
#include "engine/physics/Collider.h"

namespace Billiards
{
/// A pocket: takes any moving ball that touches its collider.
class Hole : public Engine::Component, public Engine::ContactHandler
{
public:
    int HoleNum = 1;

private:
    void OnContactStart(Engine::Collider& other) override;
};

/// Numbers its children as pockets, from 1. These numbers go to the server.
class HoleComponent : public BaseGameComponent
{
public:
    void Init() override;
};
} // namespace Billiards
