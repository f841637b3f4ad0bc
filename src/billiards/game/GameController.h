#pragma once

#include "billiards/game/model/GameData.h"
#include "billiards/game/model/MCue.h"
#include "billiards/game/model/MInputResult.h"
#include "billiards/game/rules/ShotFacts.h"
#include "engine/core/Ref.h"
#include "frame/instance/BaseController.h"

namespace Engine
{
class Camera;
}

namespace QZFrame
{
class BaseEventArgs;
}

namespace Pb::Billiards
{
class SyncHit;
class SyncSelect;
class SyncTipHit;
} // namespace Pb::Billiards

namespace Billiards
{
class BallComponent;
class CountDownComponent;
class CueComponent;
class EffectComponent;
class EndBallComponent;
class FreeBallComponent;
class GameEntity;
class GameTipsComponent;
class GuideLineComponent;
class Hole;
class TargetBallComponent;
class UIGame;
class VsComponent;

/// Runs one match on this client, for a player or a watcher alike. The server decides turns, fouls and groups; this
/// shows them, plays each shot on its own table, and reports the shots that are its to report.
class GameController : public QZFrame::BaseController<GameController>
{
public:
    void Init() override;
    /// Also destroys the table scene.
    void Shutdown() override;

    /// Opens the table scene and the HUD.
    void OpenUI();
    /// Closes both, and replaces this controller with a fresh one.
    void CloseUI();
    bool IsUIOpen() const;
    UIGame* GetUIGame() const { return _uiGame.Get(); }
    GameEntity* GetGameEntity() const { return _gameEntity.Get(); }
    void ResetControl();
    void RemoveComponent();

    /// Never for a watcher; always in the local rule mode, where both players use this device.
    bool IsMyRound() const;
    /// The local user may turn the cue and shoot now.
    bool CanAim() const;
    /// Empty when no player holds the turn.
    std::optional<Shooter> GetShooter() const;

    void StartTurn();
    void NextTurn(int time);
    /// After a rejoin has set the game state: shows what goes with it.
    void RestoreGameState(int remainTime);
    void SetApplicationPause(bool paused);

    /// Told of every change of the local aim; passes every third one on.
    void SendAngleAndPower(float power, float angle);
    /// Ends the running shot if every ball rests, and reports it if that is this client's to do. Asked again before
    /// the server's table has arrived, it sends the same result again. Answers whether a report went out.
    bool CheckAllBallMoveEnd();

    Billiards::GameData GameData;
    Engine::Ref<Engine::Camera> GameCamera;
    /// How many components the screen has created.
    int ControlCount = 0;
    /// The last report sent, until the server's table arrives.
    std::optional<MInputResult> InputResult;
    EnumInputResultWithOfflinePlayer InputResultWithOfflinePlayer = EnumInputResultWithOfflinePlayer::Normal;

private:
    static constexpr int TurnSeconds = 30;
    static constexpr const char* DelayTimer = "delay";
    static constexpr const char* GuideLineTimer = "DrawGuideLine";

    enum class ShotPhase
    {
        None,
        Rolling,
        /// Classified, and waiting for the server's table.
        Rested,
    };

    // GameController.cpp: the screen and the listeners
    void ListenToEvents(bool listen);
    void OnGameComponentInitComplete(QZFrame::BaseEventArgs& args);
    void InitComponent();
    void OnGameEnd();
    void OnGameAgain();
    void Reset();

    // GameController.Table.cpp: the rack, and the server's tables
    void OnNetGameStart();
    void CheckCanGameStart();
    void OnGameInit(const std::vector<MBall>& balls, const MBall& whiteBall);
    void OnHitResult();
    void OnTipRestore();
    void OnRefreshGameInfo(const std::vector<MBall>& balls, const std::optional<MBall>& whiteBall,
                           const std::vector<MHoledBall>& holedBalls, const std::optional<MCue>& cue);
    void ShowTable(const std::optional<MBall>& whiteBall, const std::vector<MBall>& balls,
                   const std::vector<MHoledBall>& holedBalls);

    // GameController.Turn.cpp
    void OnVsAnimFinish();
    void StartGame();
    void OnStartTurn(int time);
    void OnNextTurn(int time);
    void OnSyncTipHit(const Pb::Billiards::SyncTipHit& message);
    void OnConfirmBallColorType();
    void OnPlayerCountDownComplete(EnumPosType side);
    void StartCountDown(int seconds);
    void AnnounceTurn(EnumGameTipsType type);
    void LinkCue();

    // GameController.Aim.cpp: the cue and ball in hand
    void OnGameStart(bool started);
    void OnTableTouchStart(Engine::Vec2 point);
    void OnTableTouchMove(Engine::Vec2 point);
    void OnTableTouchEnd(Engine::Vec2 point);
    void OnClickBall(Ball* ball);
    void OnAngleChange(float step);
    void OnPowerValueChangeStart();
    void OnPowerValueChange(float power);
    void OnPowerValueChangeEnd(float power);
    void OnSyncBallArm(const Pb::Billiards::SyncSelect& message);
    void AimAwayFrom(Engine::Vec2 point);
    void DrawGuideLine(bool needDelay);
    void HideAim();
    void OnTipFreeBall(int timeOut) { ShowFreeBall(timeOut); }
    void ShowFreeBall(int timeOut);
    void HideFreeBall();
    void OnGameStateChange(EnumGameState state, EnumGameState previous);
    void OnFreeBallPut(Engine::Vec2 position);
    void OnSyncCueBallMove(Engine::Vec2 position, int playerId);
    void OnSyncCueBallOver(Engine::Vec2 position, int playerId);

    // GameController.Shot.cpp: from the strike to the report
    void OnSyncHit(const Pb::Billiards::SyncHit& message);
    void PlayStrike();
    void OnCueHitComplete(float power, float angle);
    void OnWhiteBallCollision(int ballNum);
    void OnBallInHole(int ballNum);
    void OnInHoe(Hole* hole);
    void OnBallMoveEnd();
    bool CheckRule();
    bool MayReport() const;
    bool Report();
    void ResetGameOnceState();

    // GameController.LocalRules.cpp
    void FinishLocalShot(const ShotFacts& facts);
    void ProcessRule(EnumHitResult result, const ShotFacts& facts = {});
    void ConfirmBallColorType(int pottedBallNum);
    void CheckBallEightInHole(bool scratched);
    void ResetToLastRoundValue();
    void CurRoundLastStep();

    Engine::Ref<UIGame> _uiGame;
    Engine::Ref<GameEntity> _gameEntity;
    Engine::Ref<CueComponent> _cueComponent;
    Engine::Ref<BallComponent> _ballComponent;
    Engine::Ref<FreeBallComponent> _freeBallComponent;
    Engine::Ref<GuideLineComponent> _guideLineComponent;
    Engine::Ref<EndBallComponent> _endBallComponent;
    Engine::Ref<EffectComponent> _effectComponent;
    Engine::Ref<GameTipsComponent> _gameTipsComponent;
    Engine::Ref<TargetBallComponent> _targetBallComponent;
    Engine::Ref<CountDownComponent> _countDownComponent;
    Engine::Ref<VsComponent> _vsComponent;
    int _curInitCount = 0;

    bool _isReceiveGameStartMsg = false;
    bool _bConfirmBallColor = false;
    EnumRuleType _curRule = EnumRuleType::Continue;
    /// How many turns in a row the shooter has kept.
    int _linkNum = 0;

    static constexpr int _sendPowerAndAngleMaxCount = 3;
    int _sendPowerAndAngleCount = 0;

    /// The next strike from the server may be played.
    bool _canHit = true;
    ShotPhase _shotPhase = ShotPhase::None;
    ShotFacts _facts;
    EnumHitResult _hitBallResultType = EnumHitResult::UnHoled;
};
} // namespace Billiards
