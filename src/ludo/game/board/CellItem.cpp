/*
 * Registers where one cell lies on screen and dresses it in the current board skin. InitData must
 * run before Settle, because the register key and the sprite name both come from the id, type and
 * owner. The name is chosen by looking the id up in the board's tables.
 */
#include "ludo/game/board/CellItem.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "ludo/game/GameController.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CTexture.h"

#include <algorithm>

namespace Ludo
{

using Config = GameConfigData;

void CellItem::OnCreate()
{
    _colorBg = GetObject().At<Engine::Image>("ColorBg");
}

void CellItem::InitData(uint32_t id, Pb::Ludo::LudoEnumCellType eType, uint32_t pId)
{
    cellId = id;
    type = eType;
    playerId = pId;
}

void CellItem::Settle()
{
    SaveChessCellPosition();
    RefreshView();
}

void CellItem::SaveChessCellPosition() const
{
    // Player 2's home cell 3 goes under "Special_2_3", while track cell 13 goes under
    // "Normal_0_13", without its owner.
    Config::AddCellPos(Config::GetCellKey({cellId, type}, playerId), GetObject().WorldPosition());
}

void CellItem::RefreshView()
{
    const GameInfo& game = GameController::gameInfo;
    const std::string name = GetTextureName();
    ShowSprite(*_colorBg, CTexture::GetCellSkinPath(game.ShowBoardSkin(), name));

    // Cells are not turned with their arm, so the end cells of players 1 and 3 are wide and those
    // of 2 and 4 tall.
    if (type == Pb::Ludo::Special && cellId == Config::EndCellId)
        _colorBg->GetObject().SetSize(playerId % 2 == 1 ? Engine::Vec2(140, 70) : Engine::Vec2(70, 140));
    // The star stays upright on the turned board.
    if (name == CTexture::Safe)
        GetObject().SetLocalRotation(-game.GetBoradAngle());
}

std::string CellItem::GetTextureName() const
{
    const auto isIn = [this](const auto& ids) { return std::ranges::count(ids, cellId) > 0; };
    const std::string owner = std::to_string(playerId);

    // Home columns come first, since their ids 0 to 5 also occur on the track.
    if (type == Pb::Ludo::Special)
        return cellId == Config::EndCellId ? CTexture::EndCellBg + owner
                                           : CTexture::SpecCellBg + owner + std::to_string(cellId % 2);
    if (isIn(Config::EntryIdAry))
        return CTexture::Entry + owner;
    if (isIn(Config::SafeIdAry))
        return CTexture::Safe;
    if (isIn(Config::NormalIdEndAry))
        return CTexture::CellArrow + std::to_string(cellId);
    if (isIn(Config::CellIdAryLT))
        return CTexture::BoardCellLT;
    if (isIn(Config::CellIdAryLB))
        return CTexture::BoardCellLB;
    if (isIn(Config::CellIdAryRT))
        return CTexture::BoardCellRT;
    if (isIn(Config::CellIdAryRB))
        return CTexture::BoardCellRB;
    if (isIn(Config::CellIdNormal0))
        return CTexture::NormalCellBg + "0";
    // The tables hold each id from 0 to 51 once, so the name is empty only for an id off the
    // track.
    return isIn(Config::CellIdNormal1) ? CTexture::NormalCellBg + "1" : "";
}

} // namespace Ludo
