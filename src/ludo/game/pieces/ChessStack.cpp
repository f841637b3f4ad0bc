/*
 * Computes the scale and offset of a piece from its index and the number of pieces on its cell,
 * without any state.
 */
#include "ludo/game/pieces/ChessStack.h"

#include "ludo/game/model/GameConfigData.h"

#include <algorithm>

namespace Ludo
{
namespace
{

constexpr float Spread = 8;
constexpr auto& Scales = GameConfigData::ChessOvelyingScale;
constexpr std::array EndOffsets{GameConfigData::OffPId1, GameConfigData::OffPId2, GameConfigData::OffPId3,
                                GameConfigData::OffPId4};
} // namespace

// The count must be at least 1. The halving is in whole numbers: three pieces get x offsets -8, 0
// and 8, two get -8 and 0.
StackPlace GetStackPlace(int index, int count)
{
    if (count == 1)
        return {Scales.front()};
    return {Scales[std::min<size_t>(count, Scales.size()) - 1],
            {Spread * static_cast<float>(index - count / 2), -Spread}};
}

StackPlace GetEndPlace(int index, int count, int screenPos)
{
    return {Scales.back(), count == 1 ? Engine::Vec2{} : EndOffsets.at(screenPos).at(index)};
}

} // namespace Ludo
