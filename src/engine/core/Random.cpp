/*
 * Draws every number from one shared generator, which starts from the system's random device.
 */
#include "engine/core/Random.h"

#include "engine/core/Services.h"

#include <random>

namespace Engine::Random
{
namespace
{

struct Generator
{
    std::mt19937_64 bits{std::random_device()()};
};

} // namespace

void Seed(uint64_t seed)
{
    Use<Generator>().bits.seed(seed);
}

int Below(int count)
{
    // The distribution includes its upper bound, hence the minus 1.
    return count > 1 ? std::uniform_int_distribution(0, count - 1)(Use<Generator>().bits) : 0;
}

float Between(float low, float high)
{
    return std::uniform_real_distribution(low, high)(Use<Generator>().bits);
}

} // namespace Engine::Random
