#pragma once

#include <cstdint>

/// Chance for the game, repeatable from a seed. Not for secrets.
namespace Engine::Random
{

void Seed(uint64_t seed);
/// From 0 up to, but not including, `count`.
int Below(int count);
float Between(float low, float high);

} // namespace Engine::Random
