#include "ludo/game/board/TarmacItem.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "ludo/game/GameController.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CTexture.h"

namespace Ludo
{

void TarmacItem::OnCreate()
{
    _chessLayout = GetObject().At("ChessLayout");
    _colorBg = GetObject().At<Engine::Image>("ColorBg");
}

Engine::Object& TarmacItem::GetChessPos(int index) const
{
    return _chessLayout->Child(index);
}

void TarmacItem::Settle()
{
    // The slots have four-fold symmetry, so they are still in their rings when the picture has been turned upright.
    SaveChessTramacPosition();
    RefreshSkinView();
}

void TarmacItem::SaveChessTramacPosition() const
{
    uint32_t slotId = 0;
    for (const Engine::Object& slot : _chessLayout->Children())
        GameConfigData::AddCellPos(GameConfigData::GetCellKey(Pb::Ludo::BornArea, _id, slotId++), slot.WorldPosition());
}

void TarmacItem::RefreshSkinView()
{
    const GameInfo& game = GameController::gameInfo;
    ShowSprite(*_colorBg, CTexture::GetTarmacBg(game.ShowBoardSkin(), _id));
    GetObject().SetLocalRotation(-game.GetBoradAngle());
}

} // namespace Ludo
