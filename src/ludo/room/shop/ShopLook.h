#pragma once

#include "engine/core/Math.h"
#include "protocol/ludo/ludoEnum.pb.h"

#include <string>

namespace Engine
{
class Image;
}

namespace Ludo
{

/// How the shop shows the skins of one kind. Positions are from the card's centre, in layout units.
struct SkinKindLook
{
    /// Null for a kind that the shop does not know.
    static const SkinKindLook* Of(Pb::Ludo::LudoEnumSkinType type);

    Engine::Vec2 cardSize;
    Engine::Vec2 cardSpacing;
    float pictureY;
    float nameY;
    float priceY;           ///< Of the owned label too.
    Engine::Vec2 inUseMark; ///< Mirrored in Arabic.
    const char* nameKeyPrefix;
    std::string (*pictureName)(uint32_t skinId);
};

enum class CurrencyPlace
{
    Balance,
    Card
};

/// Shows the running brand's picture of gold or of diamonds.
void ShowCurrency(Engine::Image& image, bool isGold, CurrencyPlace place);

} // namespace Ludo
