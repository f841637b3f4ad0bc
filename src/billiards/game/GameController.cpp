/*
 * Builds and tears down the match screen and holds the checks shared by the whole controller. Init
 * binds the events and OpenUI creates the table and the HUD. When the last control has reported
 * ready, InitComponent fetches the component pointers on which the handlers work. A local match
 * then racks its balls at once, while a networked one waits for the server or shows a table that
 * has already arrived. Shutdown undoes all this, and CloseUI prepares the controller for the next
 * match.
 */
#include "billiards/game/GameController.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/hud/CountDownComponent.h"
#include "billiards/game/hud/GameTipsComponent.h"
#include "billiards/game/hud/TargetBallComponent.h"
#include "billiards/game/hud/UIGame.h"
#include "billiards/game/hud/VsComponent.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/game/table/CueComponent.h"
#include "billiards/game/table/EffectComponent.h"
#include "billiards/game/table/EndBallComponent.h"
#include "billiards/game/table/FreeBallComponent.h"
#include "billiards/game/table/GameEntity.h"
#include "billiards/game/table/GuideLineComponent.h"
#include "billiards/room/PlayerDataController.h"
#include "billiards/room/RoomController.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/res/ResourcesMgr.h"
#include "frame/timer/TimerMgr.h"
#include "frame/ui/UIMgr.h"

namespace Billiards
{
using QZFrame::EventMgr;
using QZFrame::QZEntry;

namespace
{
/// A fresh copy of the template "P_<T>"; null when there is no such template.
template <class T>
T* GetEntity()
{
    const auto source = QZEntry::Res->LoadRes<Engine::Template>("P_" + Engine::ShortTypeName(typeid(T)));
    // GetOrAdd adds the component if the template does not carry it. The result belongs to the new
    // object, which Shutdown destroys.
    return source ? &source->Instantiate().template GetOrAdd<T>() : nullptr;
}
} // namespace

void GameController::Init()
{
    const Engine::Object* camera = Engine::Use<Engine::World>().Find("GameCamera");
    // A scene without this camera leaves the pointer null.
    GameCamera = camera ? camera->Get<Engine::Camera>() : nullptr;
    ListenToEvents(true);
}

void GameController::Shutdown()
{
    // The timer service may be gone by now. If it is there, both timers must be cancelled, because
    // their callbacks use this controller.
    if (QZEntry::Timer)
    {
        QZEntry::Timer->CancelTime(DelayTimer);
        QZEntry::Timer->CancelTime(GuideLineTimer);
    }
    // Unbound first, so that events raised while the table is taken down no longer reach handlers
    // whose components are going away.
    ListenToEvents(false);
    // Destruction waits for the end of the frame, and the next match may open before that.
    if (_gameEntity)
    {
        _gameEntity->GetObject().SetActive(false);
        _gameEntity->GetObject().Destroy();
    }
    // The pointer is kept here, since CloseUI still needs it to tell whether there is a panel to
    // close.
    if (_uiGame)
        _uiGame->GetObject().SetActive(false);
    _gameEntity = nullptr;
    RemoveComponent();
    ClearInstance();
}

void GameController::ListenToEvents(bool listen)
{
    // One list serves both directions, so Shutdown takes off exactly the handlers that Init put
    // on. A new event needs a single line below.
    const auto bind = [&](auto key, auto handler) {
        if (listen)
            EventMgr::On(key, this, handler);
        else
            EventMgr::Off(key, this, handler);
    };
    // A handler's parameters have to agree with the arguments noted at its key in the event enums.
    bind(EnumEventUI::GameStart, &GameController::OnGameStart);
    bind(EnumEventUI::GameComponentInitComplete, &GameController::OnGameComponentInitComplete);
    bind(EnumEventUI::VsAnimFinish, &GameController::OnVsAnimFinish);
    bind(EnumEventUI::GameStateChange, &GameController::OnGameStateChange);
    bind(EnumEventUI::ClickBall, &GameController::OnClickBall);
    bind(EnumEventUI::CueHitComplete, &GameController::OnCueHitComplete);
    bind(EnumEventUI::FreeBallPut, &GameController::OnFreeBallPut);
    bind(EnumEventUI::PlayerCountDownComplete, &GameController::OnPlayerCountDownComplete);
    bind(EnumEventUI::GameEnd, &GameController::OnGameEnd);
    bind(EnumEventUI::NextTurn, &GameController::OnNextTurn);
    bind(EnumEventUI::StartTurn, &GameController::OnStartTurn);
    bind(EnumEventUI::GameAgain, &GameController::OnGameAgain);
    bind(EnumEventUI::WhiteBallCollision, &GameController::OnWhiteBallCollision);
    bind(EnumEventUI::BallInHole, &GameController::OnBallInHole);
    bind(EnumEventUI::InHole, &GameController::OnInHoe);
    bind(EnumEventUI::BallMoveEnd, &GameController::OnBallMoveEnd);
    bind(EnumEventUI::PowerValueChangeEnd, &GameController::OnPowerValueChangeEnd);
    bind(EnumEventUI::PowerValueChange, &GameController::OnPowerValueChange);
    bind(EnumEventUI::PowerValueChangeStart, &GameController::OnPowerValueChangeStart);
    bind(EnumEventUI::AngleChange, &GameController::OnAngleChange);
    bind(EnumEventUI::TableTouchStart, &GameController::OnTableTouchStart);
    bind(EnumEventUI::TableTouchMove, &GameController::OnTableTouchMove);
    bind(EnumEventUI::TableTouchEnd, &GameController::OnTableTouchEnd);

    bind(EnumEventNet::GameStart, &GameController::OnNetGameStart);
    bind(EnumEventNet::GameInit, &GameController::OnGameInit);
    bind(EnumEventNet::TipHit, &GameController::OnSyncTipHit);
    bind(EnumEventNet::Select, &GameController::OnSyncBallArm);
    bind(EnumEventNet::Hit, &GameController::OnSyncHit);
    bind(EnumEventNet::HitResult, &GameController::OnHitResult);
    bind(EnumEventNet::ConfirmBallType, &GameController::OnConfirmBallColorType);
    bind(EnumEventNet::TipFreeHit, &GameController::OnTipFreeBall);
    bind(EnumEventNet::CueBallMove, &GameController::OnSyncCueBallMove);
    bind(EnumEventNet::CueBallOver, &GameController::OnSyncCueBallOver);
    bind(EnumEventNet::TipRestore, &GameController::OnTipRestore);
    bind(EnumEventNet::RefreshGameInfo, &GameController::OnRefreshGameInfo);
}

void GameController::OpenUI()
{
    if (IsUIOpen())
        return;
    _gameEntity = GetEntity<GameEntity>();
    _uiGame = QZEntry::UI->OpenUI<UIGame>(QZFrame::UILayerType::Bottom, false);
    RoomController::Instance().OpenUI(EnumRoomOpenType::UIGame);

    // Both pointers must be set before the controls start, because the last ready report runs
    // InitComponent, which reads the table and the HUD alike.
    _gameEntity->Init();
    _uiGame->Init();
    _gameEntity->InitControl();
    _uiGame->InitControl();
}

void GameController::CloseUI()
{
    Shutdown();
    // Forgets the panel before closing it, so IsUIOpen is already false during the close, and
    // skips the close if none was open.
    if (std::exchange(_uiGame, nullptr))
        QZEntry::UI->CloseUI<UIGame>();
    // Binds the events that Shutdown has just taken off, so pushes for the next match are heard
    // before its screen opens.
    Instance().Init();
}

bool GameController::IsUIOpen() const
{
    return _uiGame && _gameEntity;
}

void GameController::OnGameComponentInitComplete(QZFrame::BaseEventArgs&)
{
    // The counter is raised inside the arguments of this log call; without the line the screen
    // would never become ready.
    QZLog::Log("OnGameInit Count = {0} / {1}", ++_curInitCount, ControlCount);
    // Passes once, for the report that completes the count. Reset sets the count back to 0.
    if (_curInitCount != ControlCount)
        return;

    InitComponent();
    QZLog::Log("GameControl.Instance.IsMyRound = {0}, GameControl.Instance.GameData.Balls.Count = {1}", IsMyRound(),
               GameData.Balls.size());
    if (CGameData::IsSingle)
    {
        _ballComponent->CreateBall();
        // The match itself starts when the intro ends, through OnVsAnimFinish.
        _vsComponent->Show();
        return;
    }
    // The start message may have come while the controls were still loading.
    CheckCanGameStart();
    // The server's table arrived before the screen was ready, so it is shown now and the match
    // starts without the intro.
    if (!GameData.Balls.empty() && GameData.CueBall)
    {
        ShowTable(GameData.CueBall, GameData.Balls, GameData.HoledBalls);
        GameData.SetIsGameStart(true);
        // In a networked match this leaves the current player alone and starts the clock and the
        // aim.
        NextTurn(TurnSeconds);
    }
}

void GameController::InitComponent()
{
    // The pointers hold as long as the table and the HUD do, and they are null before this point.
    // Handlers that can run earlier, such as CheckCanGameStart, therefore test them.
    _cueComponent = _gameEntity->GetControl<CueComponent>();
    _ballComponent = _gameEntity->GetControl<BallComponent>();
    _freeBallComponent = _gameEntity->GetControl<FreeBallComponent>();
    _guideLineComponent = _gameEntity->GetControl<GuideLineComponent>();
    _endBallComponent = _gameEntity->GetControl<EndBallComponent>();
    _effectComponent = _gameEntity->GetControl<EffectComponent>();
    _gameTipsComponent = _uiGame->GetControl<GameTipsComponent>();
    _targetBallComponent = _uiGame->GetControl<TargetBallComponent>();
    _countDownComponent = _uiGame->GetControl<CountDownComponent>();
    _vsComponent = _uiGame->GetControl<VsComponent>();
}

void GameController::RemoveComponent()
{
    // Sets each listed pointer to null. A component added to InitComponent belongs in this list
    // too, or it would dangle after the table is destroyed.
    const auto forget = [](auto&... components) { ((components = nullptr), ...); };
    forget(_cueComponent, _ballComponent, _freeBallComponent, _guideLineComponent, _endBallComponent, _effectComponent,
           _gameTipsComponent, _targetBallComponent, _countDownComponent, _vsComponent);
}

bool GameController::IsMyRound() const
{
    const PlayerDataController& players = PlayerDataController::Instance();
    // Both local players share this client, so in a single-client match each round is its own.
    // Without own player data the answer is false.
    return CGameData::IsSingle || (players.MyPlayerData && players.MyPlayerData->PlayerId == players.CurPlayerId);
}

bool GameController::CanAim() const
{
    // The state test shuts out aiming during a strike and while the ball is in hand.
    return IsMyRound() && GameData.IsGameStart() && GameData.GameState() == EnumGameState::ReadyToHit;
}

std::optional<Shooter> GameController::GetShooter() const
{
    const auto player = PlayerDataController::Instance().GetCurPlayerData();
    // Callers have to handle the empty result, which means that no current player is known.
    if (!player)
        return std::nullopt;
    // A copy taken at the time of the call; group and remaining balls can change with the next
    // pocketing.
    return Shooter{player->BallType, player->Pos, GameData.GetRemainBall(player->Pos)};
}

void GameController::ResetControl()
{
    if (_uiGame)
        _uiGame->ResetControl();
    if (_gameEntity)
        _gameEntity->ResetControl();
}

void GameController::OnGameEnd()
{
    // Handlers that test IsGameStart, such as OnCueHitComplete and OnNextTurn, do nothing from
    // here on.
    GameData.SetIsGameStart(false);
    // The match can end before the components have been fetched.
    if (_countDownComponent)
        _countDownComponent->StopCountDown();
}

void GameController::OnGameAgain()
{
    Reset();
    // The end of the intro starts the new match, as it did the first one.
    _vsComponent->Show();
}

void GameController::Reset()
{
    _curInitCount = 0;
    _linkNum = 0;
    _bConfirmBallColor = false;
    // Must come before ResetGameOnceState, which returns without clearing anything while the phase
    // is Rolling.
    _shotPhase = ShotPhase::None;
    ResetGameOnceState();
    GameData.Reset();
    ResetControl();
    HideFreeBall();
}
} // namespace Billiards
