/*
 * Offers the points a piece can move by as a row of buttons, and sends the chosen one. The request
 * is held in static members, because ShowUI stores it before the screen exists and RefreshView
 * reads it once the screen starts. A choice, a tap on the widget or an incoming move result closes
 * the popup.
 */
#include "ludo/game/screens/UIGameSelectPoint.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/ui/UIMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CPrefab.h"

#include <algorithm>

namespace Ludo
{

using Engine::Vec2;
using QZFrame::QZEntry;

namespace
{

constexpr int PointWidth = 85;
constexpr int RowHeight = 114;
constexpr int Lift = 100; ///< of the row above the piece
constexpr int HalfScreen = 375;

} // namespace

void UIGameSelectPoint::ShowUI(std::vector<uint32_t> showList, uint32_t id, Vec2 cellPos)
{
    // Must come before the assignments, since it empties pointList.
    CloseUI();
    pointList = std::move(showList);
    layoutPos = cellPos;
    chessId = id;
    QZEntry::UI->OpenUI<UIGameSelectPoint>();
}

void UIGameSelectPoint::CloseUI()
{
    pointList.clear();
    QZEntry::UI->CloseUI<UIGameSelectPoint>();
}

void UIGameSelectPoint::OnCreate()
{
    _select = At("Widget/Select");
    _pointLayout = _select->At("PointLayout");
    _selectBg = _select->At("Bg");
    OnClick("Widget", &CloseUI);
    QZEntry::Event->On(EnumSocketEvent::SyncMoveResult, this, &UIGameSelectPoint::OnSyncMoveResultHandler);
}

void UIGameSelectPoint::RefreshView()
{
    for (const uint32_t point : pointList)
    {
        const Engine::Object& button = Spawn(CPrefab::SelectPoint, *_pointLayout);
        button.At<Engine::Text>("Point").SetText(std::to_string(point));
        // The point is copied into the handler, while chessId is read at the click.
        button.Require<Engine::Button>().Clicked.Add([point] {
            GameController::SendSelectChess(chessId, point);
            QZEntry::Event->Emit(EnumUIEvent::GameSelectChessEnd);
            CloseUI();
        });
    }

    const int width = static_cast<int>(pointList.size()) * PointWidth;
    _selectBg->SetSize({width, RowHeight});
    _select->SetLocalPosition(layoutPos + Vec2(0, Lift));

    // Near an edge only the row slides, so that the tip still points at the piece.
    const auto reach = static_cast<float>(std::max(0, HalfScreen - width / 2));
    const Vec2 slide(std::clamp(layoutPos.x, -reach, reach) - layoutPos.x, 0);
    for (const auto& part : {_selectBg, _pointLayout})
        part->SetLocalPosition(part->LocalPosition() + slide);
}

void UIGameSelectPoint::OnSyncMoveResultHandler(const MoveResult&)
{
    CloseUI();
}

} // namespace Ludo
