/*
 * Holds the shop's layout for each kind of skin it knows and picks the currency pictures, by brand
 * first and then by the place where they appear.
 */
#include "ludo/room/shop/ShopLook.h"

#include "frame/GlobalData.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CTexture.h"

namespace Ludo
{

const SkinKindLook* SkinKindLook::Of(Pb::Ludo::LudoEnumSkinType type)
{
    // Static, so the pointers handed out stay valid. Y grows upwards from the centre: a dice card
    // is 202 high, so its lower edge lies at -101 and the price at -80 is 21 above it.
    static const SkinKindLook dice{{170, 202}, {10, 35},  30,          -45,
                                   -80,        {70, -80}, "DiceSkin_", &CTexture::GetShopDicePath};
    static const SkinKindLook pieces{{170, 355}, {10, 35},   55,           -90,
                                     -125,       {70, -155}, "ChessSkin_", &CTexture::GetShopChessPath};
    static const SkinKindLook board{{222, 422}, {25, 35},   35,           -140,
                                    -175,       {93, -195}, "BoardSkin_", &CTexture::GetShopBoardPath};
    switch (type)
    {
    case Pb::Ludo::DiceSkin: return &dice;
    case Pb::Ludo::ChessSkin: return &pieces;
    case Pb::Ludo::CheckerboardSkin: return &board;
    // Callers have to test for null before they use the look.
    default: return nullptr;
    }
}

void ShowCurrency(Engine::Image& image, bool isGold, CurrencyPlace place)
{
    // This brand uses the same icon in both places, so the place is ignored.
    if (QZFrame::GlobalData::RunType == QZFrame::RunModeType::Qazzo)
        ShowSprite(image, isGold ? CTexture::GoldIcon : CTexture::MoneyIcon);
    else if (place == CurrencyPlace::Balance)
        ShowNativeSprite(image, isGold ? CTexture::GoldBean : CTexture::Diamond);
    else
        ShowNativeSprite(image, isGold ? CTexture::SmallGoldBean : CTexture::SmallDiamond);
}

} // namespace Ludo
