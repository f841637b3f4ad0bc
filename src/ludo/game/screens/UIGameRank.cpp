/*
 * Opens the ranking and spawns a row per rank from the match data. The host's relation list may
 * arrive before or after that, so it is stored for rows still to come and passed to those that
 * exist. Closing the screen clears the ranking in the match data.
 */
#include "ludo/game/screens/UIGameRank.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/ui/UIMgr.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/game/GameController.h"
#include "ludo/game/screens/GameRankItem.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CPrefab.h"
#include "ludo/game/support/TextUtils.h"

namespace Ludo
{

using QZFrame::QZEntry;

void UIGameRank::Show()
{
    UIGameRank* list = QZEntry::UI->OpenUI<UIGameRank>(QZFrame::UILayerType::Center);
    // A new screen has no rows yet and builds them in OnStart. One that is already open will not
    // start again, so it is rebuilt here.
    if (list && !list->_rows.empty())
        list->RefreshView();
}

void UIGameRank::OnCreate()
{
    _rankLayout = At("Widget/RankLayout");
    TextUtils::SetLocalization(&At<Engine::Text>("Widget/TitleText"), "Rankings");
    OnClick("Mask", [] { QZEntry::UI->CloseUI<UIGameRank>(); });
    QZEntry::Event->On(Flutter::FlutterEvent::RespUserRelation, this, &UIGameRank::OnRespUserRelationHandler);
}

void UIGameRank::RefreshView()
{
    Flutter::VexaToFlutterManager::SwitchFlutterLayer(false);
    for (const auto& row : std::exchange(_rows, {}))
        row->GetObject().Destroy();

    // A rank that nobody has keeps an empty row.
    for (int rank = 1; rank <= GameController::gameInfo.rankPlayerCount; ++rank)
    {
        auto& row = Spawn(CPrefab::RankItem, *_rankLayout).Add<GameRankItem>();
        // The rank must be set first, because the relation is looked up through it.
        row.Rank = static_cast<uint32_t>(rank);
        row.RefreshRelation(_relations);
        _rows.emplace_back(row);
    }
}

void UIGameRank::OnRespUserRelationHandler(const std::vector<Flutter::FlutterUserRelation>& list)
{
    _relations = list;
    for (const auto& row : _rows)
        row->RefreshRelation(list);
}

void UIGameRank::OnDestroy()
{
    GameController::gameInfo.rankList.clear();
    GameController::gameInfo.rankPlayerCount = 0;
    // Undoes the hiding in RefreshView.
    Flutter::VexaToFlutterManager::SwitchFlutterLayer(true);
}

} // namespace Ludo
