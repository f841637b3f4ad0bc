/*
 * Builds the match screen from its prefab and keeps the board, pieces and seat panels in line with
 * GameController::gameInfo. Board items register their world positions in
 * GameConfigData::ChessPosDic, and the pieces are placed from these, so whatever turns or moves
 * the board must settle the items again before the pieces are synced. Socket events bring new
 * match data, and the frame update watches for a resized screen and for taps that end auto play.
 */
#include "ludo/game/screens/UIGame.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/ui/UIMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/game/board/CellArea.h"
#include "ludo/game/board/TarmacItem.h"
#include "ludo/game/effects/SpriteFrameAnimation.h"
#include "ludo/game/effects/TickBackComboComponent.h"
#include "ludo/game/pieces/ChessArea.h"
#include "ludo/game/screens/UIGameSelectPoint.h"
#include "ludo/game/screens/UIRerollTip.h"
#include "ludo/game/seats/GamePlayerLayout.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CTexture.h"
#include "room/Notch.h"

namespace Ludo
{

using Engine::Image;
using Engine::Vec2;
using QZFrame::QZEntry;

namespace
{

constexpr double AutoOffInterval = 3; ///< seconds between two taps that count

/// Where the arrival effect plays, from its rest, for each player.
constexpr std::array<Vec2, GameConfigData::PlayerCount> EndEffectOffsets{{{0, -10}, {-10, 0}, {0, 10}, {0, 10}}};

// Hides the image when ShowNativeSprite reports that it has nothing to show.
void ShowBackground(Image& image, const std::string& name)
{
    image.GetObject().SetActive(ShowNativeSprite(image, name));
}

} // namespace

void UIGame::OnCreate()
{
    Instance = this;
    // Kept so that OnDestroy can tell whether the shared match data still belongs to this screen.
    _matchSerial = GameController::gameInfo.MatchSerial();
    // The last screen, if it was closed in this frame, has not cleaned up yet.
    GameConfigData::ChessPosDic.clear();
    InitRoot();
    InitGameView();
    InitEvent();
    RefreshIPXFix();
}

void UIGame::InitRoot()
{
    _widgetTransform = At("Widget");
    _board = At("Widget/BoardPos/Board");
    _tarmacArea = _board->At("TarmacArea");
    _cellArea = _board->At("CellArea");
    _entry = _board->At("Entry");
    _bg = At<Image>("Bg");
    _boardBg = At<Image>("Widget/BoardBg");
    _chatPos = At("ChatPos");
}

void UIGame::InitGameView()
{
    // They start in this order, after this screen: the board turns, registers its places, and then has pieces put on.
    int playerId = 0;
    // Ids follow the order of the children in the prefab, from 1, so reordering them there would
    // swap the players' bases.
    for (Engine::Object& base : _tarmacArea->Children())
        base.Add<TarmacItem>().SetId(++playerId);
    _cellArea->Add<CellArea>();
    _chessArea = _widgetTransform->At("ChessArea").Add<ChessArea>();
    _tickCombo = _widgetTransform->At("TickCombo").Add<TickBackComboComponent>();
    _endEffect = _widgetTransform->At("EndEffect").Add<SpriteFrameAnimation>();
    _playerLayout = _widgetTransform->At("PlayerLayout").Add<GamePlayerLayout>();
    // Each effect is offset from this saved position. Adding to the current one would let it drift
    // from play to play.
    _endEffectRest = _endEffect->GetObject().LocalPosition();
}

void UIGame::InitEvent()
{
    auto& events = *QZEntry::Event;
    events.On(EnumSocketEvent::SyncGameInfo, this, &UIGame::OnGameInfoRefresh);
    events.On(EnumSocketEvent::SyncAutoState, this, &UIGame::OnAutoStateRefresh);
    events.On(EnumUIEvent::PlayTickComboEffect, this, &UIGame::OnComboEffectHandler);
    events.On(EnumUIEvent::PlayChessEndEffect, this, &UIGame::OnEndEffectHandler);
}

void UIGame::RefreshIPXFix()
{
    constexpr float Top = -GameConfigData::IphoneXFixTopOffset;
    QZFrame::MoveEdgesForNotch(*_chatPos, GameConfigData::IphoneXFixBottomOffset, Top);
    QZFrame::MoveEdgesForNotch(_bg->GetObject(), 0, Top);
    QZFrame::MoveEdgesForNotch(*_widgetTransform, 0, Top);
}

void UIGame::OnStart()
{
    self = GameController::gameInfo.SelfPlayer();
    RefreshGameView();
    // Taken last, since the backgrounds painted just before may change the corners. It is the
    // baseline for FollowResize.
    _boardCorners = QZFrame::GetWorldCorners(_boardBg->GetObject());
}

void UIGame::OnUpdate()
{
    FollowResize();
    CancelAutoOnTap();
}

// Watches the backdrop, which is no child of the board, so turning the board does not by itself
// trigger this. OnGameInfoRefresh settles the items itself after a turn.
void UIGame::FollowResize()
{
    // A screen of another shape moves the board in the world, away from the positions that it registered.
    const QZFrame::Corners corners = QZFrame::GetWorldCorners(_boardBg->GetObject());
    // The exchange stores the new corners even when nothing else is done, so one change is handled
    // once.
    if (std::exchange(_boardCorners, corners) == corners || GetObject().IsDoomed())
        return;
    ResettleBoard();
    _chessArea->SyncWithMatch();
}

void UIGame::CancelAutoOnTap()
{
    if (!GameController::gameInfo.IsGamePlaying() || !self || !self->auto_)
        return;
    const double now = Engine::Time::Real();
    // After a tap that counted at 10.0 seconds, one at 12.5 is ignored and one at 13.0 counts.
    // Ignored taps do not prolong the wait, and with no earlier tap the first counts at once.
    if ((lastClick && now - *lastClick < AutoOffInterval) || !Engine::Use<Engine::Input>().WentDownThisFrame())
        return;
    lastClick = now;
    GameController::SendSetAuto();
}

void UIGame::OnDestroy()
{
    // The next match may have begun in the frame in which this screen was closed.
    if (_matchSerial != GameController::gameInfo.MatchSerial())
        return;
    GameController::CleanGameData();
    // The frame's UI manager may be gone already when the whole game shuts down.
    if (!QZEntry::UI)
        return;
    // They would be left beneath the waiting screen.
    UIGameSelectPoint::CloseUI();
    QZEntry::UI->CloseUI<UIRerollTip>();
}

void UIGame::RefreshGameView()
{
    const GameInfo& game = GameController::gameInfo;
    const uint32_t skin = game.ShowBoardSkin();
    _board->SetLocalRotation(game.GetBoradAngle());
    ShowBackground(*_bg, CTexture::GetUIGameBg(skin));
    ShowBackground(*_boardBg, CTexture::GetUIGameBoardBg(skin));
    // The children are numbered from 1 in prefab order, like the bases.
    int playerId = 0;
    for (const Engine::Object& road : _entry->Children())
        ShowNativeSprite(road.Require<Image>(), CTexture::GetGameChessEntryPath(skin, ++playerId));
}

void UIGame::RefreshPlayerView()
{
    _playerLayout->RefreshPlayerView();
}

void UIGame::ResettleBoard()
{
    // Emptied first, so that no position from before the turn or move survives.
    GameConfigData::ChessPosDic.clear();
    for (const auto& area : {_tarmacArea, _cellArea})
    {
        for (const Engine::Object& item : area->Children())
            item.Require<BoardItem>().Settle();
    }
}

QZFrame::Corners UIGame::getMsgCorners() const
{
    return QZFrame::GetWorldCorners(*_chatPos);
}

void UIGame::OnGameInfoRefresh()
{
    const GameInfo& game = GameController::gameInfo;
    if (!game.IsGamePlaying() || GetObject().IsDoomed())
        return;

    // The snapshot may bring another player object, so the cached pointer is fetched again.
    self = game.SelfPlayer();
    // A screen that opened on a turn's push, before any snapshot, learns only now whose side to show.
    const bool turns = _board->LocalRotation() != game.GetBoradAngle();
    // Sets the rotation, which is why the comparison has to come before it.
    RefreshGameView();
    // While no position is registered, the items have yet to settle, and will do so on the board
    // as it is now turned.
    if (turns && !GameConfigData::ChessPosDic.empty())
        ResettleBoard();
    _chessArea->SyncWithMatch();
    RefreshPlayerView();
}

void UIGame::OnAutoStateRefresh()
{
    // CancelAutoOnTap reads the auto flag through this pointer.
    self = GameController::gameInfo.SelfPlayer();
}

void UIGame::OnComboEffectHandler()
{
    _tickCombo->Show();
}

void UIGame::OnEndEffectHandler(const GameMovieArgs& movieArgs)
{
    if (!movieArgs.playerInfo)
        return;
    // Player ids start at 1 and the table at 0: player 2 takes the second entry and plays 10 units
    // left of the rest position.
    _endEffect->GetObject().SetLocalPosition(_endEffectRest + EndEffectOffsets.at(movieArgs.playerInfo->playerId - 1));
    _endEffect->PlayMovie(movieArgs);
}

} // namespace Ludo
