/*
 * Builds the names of skinned sprites by formatting the skin's id, and for some a point, player or
 * position, into a fixed pattern. Nothing here looks a sprite up, so an id without a picture still
 * gives a name, and the gap shows only when it is loaded.
 */
#include "ludo/game/support/CTexture.h"

#include <fmt/format.h>

namespace Ludo
{

std::string CTexture::GetDicePoint(uint32_t skinId, uint32_t point)
{
    // The point comes before the skin, against the order of the parameters: skin 2 and point 6
    // give "DicePoint6_2".
    return fmt::format("DicePoint{}_{}", point, skinId);
}

std::string CTexture::GetDiceBtn(uint32_t skinId)
{
    return fmt::format("T_Game_RollBtn_{}", skinId);
}

std::string CTexture::GetChessTexture(uint32_t skinId, int clientPlayerId)
{
    return fmt::format("ChessSkin{}_{}", clientPlayerId, skinId);
}

std::string CTexture::GetShopDicePath(uint32_t skinId)
{
    return fmt::format("T_Shop_Dice_{}", skinId);
}

std::string CTexture::GetShopChessPath(uint32_t skinId)
{
    return fmt::format("T_Shop_Chess_{}", skinId);
}

std::string CTexture::GetShopBoardPath(uint32_t skinId)
{
    return fmt::format("T_Shop_Board_{}", skinId);
}

std::string CTexture::GetTarmacBg(uint32_t skinId, int pos)
{
    return fmt::format("T_Game_TarmacBg{}_{}", pos, skinId);
}

std::string CTexture::GetCellSkinPath(uint32_t skinId, const std::string& textureName)
{
    // Skin 3 with "T_Game_Entry" gives "T_Game_Entry_3".
    return fmt::format("{}_{}", textureName, skinId);
}

std::string CTexture::GetUIGameBg(uint32_t skinId)
{
    return fmt::format("T_Game_Bg_{}", skinId);
}

std::string CTexture::GetUIGameBoardBg(uint32_t skinId)
{
    return fmt::format("T_Game_BoardBg_{}", skinId);
}

std::string CTexture::GetGameChessEntryPath(uint32_t skinId, int pos)
{
    return fmt::format("T_Game_EntryRoad{}_{}", pos, skinId);
}

} // namespace Ludo
