/*
 * Fills a winner side and a loser side from the match results, and shows the win or lose logo by
 * the local player's outcome. Scores come from the results, while names and pictures come from
 * PlayerDataController. The button and the timer both lead to Again, which closes the panel and
 * leaves the match.
 */
#include "billiards/room/screens/UIResult.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/room/CTexture.h"
#include "billiards/room/PlayerDataController.h"
#include "billiards/room/ResultController.h"
#include "billiards/room/Session.h"
#include "emoji/EM_EmojiHelper.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/timer/TimerMgr.h"
#include "host/VexaToFlutterManager.h"
#include "net/http/HttpMgr.h"

namespace Billiards
{

using QZFrame::QZEntry;

namespace
{

constexpr const char* TimerKey = "UIResult";
constexpr float ShownSeconds = 5;
constexpr int NameWidth = 12;

} // namespace

void UIResult::OnCreate()
{
    Flutter::VexaToFlutterManager::SendGameState(0);
    QZFrame::EventMgr::Emit(EnumEventUI::GameEnd);
    for (const MGameResult& result : ResultController::Instance().GameResult)
    {
        // IsWin alone picks the side, so two results with the same outcome would write to the same
        // labels.
        ShowPlayer(result.IsWin ? "Winner" : "Loser", result);
        if (!Session::IsLocalUser(result.PlayerId))
            continue;
        // Reached for the local player alone; without such a result both logos stay as the layout
        // has them.
        SetActive("WinLogo", result.IsWin);
        SetActive("LoseLogo", !result.IsWin);
    }
    OnClick("BtnAgain", &UIResult::Again);
    QZEntry::Timer->CancelTime(TimerKey);
    QZEntry::Timer->StartTime(TimerKey, ShownSeconds, {this, &UIResult::Again}, {}, false, false, this);
}

void UIResult::ShowPlayer(const std::string& side, const MGameResult& result)
{
    SetText(side + "/Score", std::to_string(result.Score));
    const auto player = PlayerDataController::Instance().GetPlayerData(result.PlayerId);
    // The score is already set by now, so an unknown player still shows one, without a new name or
    // picture.
    if (!player)
        return;
    SetText(side + "/Name", EM_Emoji::EM_EmojiHelper::ParseEmojiCharLimit(player->NickName, NameWidth));
    if (!player->Icon.empty())
        QZEntry::Http->GetTexture(CTexture::ImageUrlProxy() + player->Icon,
                                  At<Engine::Image>(side + "/Head/Mask/Icon"));
}

void UIResult::Again()
{
    // A tap on the button can come before the time is up; without this the timer could run Again a
    // second time.
    QZEntry::Timer->CancelTime(TimerKey);
    ResultController::Instance().CloseUI();
    ResultController::LeaveMatch();
}

} // namespace Billiards
