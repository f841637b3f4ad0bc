#pragma once

#include "frame/ui/UIBase.h"
#include "host/FlutterRecords.h"

namespace Ludo
{

class GameRankItem;

/// The result list of a settled match. The host's own layer is hidden while it is open.
class UIGameRank : public QZFrame::UIBase
{
public:
    /// Shows the match's ranking, in place of an earlier one that is still open.
    static void Show();

protected:
    void OnCreate() override;
    void OnStart() override { RefreshView(); }
    void OnDestroy() override;

private:
    void RefreshView();
    void OnRespUserRelationHandler(const std::vector<Flutter::FlutterUserRelation>& list);

    Engine::Ref<Engine::Object> _rankLayout;
    std::vector<Engine::Ref<GameRankItem>> _rows;
    /// The host's reply, which may come before the rows exist.
    std::vector<Flutter::FlutterUserRelation> _relations;
};

} // namespace Ludo
