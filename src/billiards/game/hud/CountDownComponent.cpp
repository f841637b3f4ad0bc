/*
 * Runs a countdown on one named timer and writes the seconds left into a label. The label's active
 * flag doubles as the record of whether a countdown runs: starting sets it, expiry and stopping
 * clear it.
 */
#include "billiards/game/hud/CountDownComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/timer/TimerMgr.h"

namespace Billiards
{
using QZFrame::QZEntry;

namespace
{
constexpr const char* CountDownKey = "CountDown";
}

void CountDownComponent::OnCreate()
{
    _labCountDown = GetObject().At<Engine::Text>("LabCountDown");
    _labCountDown->GetObject().SetActive(false);
}

void CountDownComponent::StartCountDown(EnumPosType, float time)
{
    _labCountDown->GetObject().SetActive(true);
    ShowSeconds(time);

    // The label is hidden before the event goes out, so a listener that starts a new countdown
    // keeps its label visible.
    const auto expire = [this] {
        _labCountDown->GetObject().SetActive(false);
        QZEntry::Event->Emit(EnumEventUI::PlayerCountDownComplete, EnumPosType::Pos1);
    };
    // Elapsed time is floored, so the label falls in whole steps: of 30 seconds, 2.7 elapsed shows
    // 28.
    const auto tick = [this, time](float elapsed) { ShowSeconds(time - std::floor(elapsed)); };
    QZEntry::Timer->CancelTime(CountDownKey);
    QZEntry::Timer->StartTime(CountDownKey, time, {this, expire}, {this, tick});
}

void CountDownComponent::StopCountDown()
{
    _labCountDown->GetObject().SetActive(false);
    // Disabling also leads here, possibly when the timer manager no longer exists.
    if (QZEntry::Timer)
        QZEntry::Timer->CancelTime(CountDownKey);
}

bool CountDownComponent::IsCounting() const
{
    return _labCountDown->GetObject().IsActive();
}

float CountDownComponent::GetRemainTime() const
{
    return QZEntry::Timer->GetTimeRemaining(CountDownKey);
}

void CountDownComponent::ShowSeconds(float seconds)
{
    _labCountDown->SetText(fmt::format("{:g}", seconds));
}
} // namespace Billiards
