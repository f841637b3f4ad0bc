/*
 * Shows one player's result with rank, name, score, avatar and a follow button. The row keeps its
 * rank rather than a result pointer and asks ResultController for the data each time it needs it.
 * A successful follow or a relation update from Flutter is written back into that shared result,
 * and then the button is redrawn from it.
 */
#include "billiards/room/screens/UIGameOverItem.h"

#include "billiards/game/hud/Avatar.h"
#include "billiards/room/CTexture.h"
#include "billiards/room/ResultController.h"
#include "billiards/room/Session.h"
#include "emoji/EM_EmojiHelper.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZTips.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/CommonLanConst.h"
#include "frame/lang/LanguageMgr.h"
#include "host/VexaToFlutterManager.h"

namespace Billiards
{

using QZFrame::QZEntry;

namespace
{

constexpr int NameWidth = 10;

} // namespace

void UIGameOverItem::init(int rankNum)
{
    // Has to come first, because data() looks the result up by this rank.
    rank = rankNum;
    OnClick("right/btnFocus", &UIGameOverItem::btnFocusClick);
    QZFrame::EventMgr::On(Flutter::FlutterEvent::RespUserRelation, this, &UIGameOverItem::refreshUserRelation);
    if (const MGameResult* result = data())
        refresh(*result);
}

void UIGameOverItem::OnDestroy()
{
    // Must name the same event, object and method as the On call in init, or the handler would
    // outlive the row.
    QZFrame::EventMgr::Off(Flutter::FlutterEvent::RespUserRelation, this, &UIGameOverItem::refreshUserRelation);
}

MGameResult* UIGameOverItem::data() const
{
    return ResultController::Instance().GetData(rank);
}

void UIGameOverItem::refresh(const MGameResult& result)
{
    SetActive("firstBg", result.Rank == 1);
    SetActive("left/firstIcon", result.Rank == 1);
    SetText("left/textRank", std::to_string(result.Rank));
    SetText("left/user/name", EM_Emoji::EM_EmojiHelper::ParseEmojiCharLimit(result.NickName, NameWidth));
    SetText("left/user/textScore", "+" + std::to_string(result.Score));
    refreshFocus(result);
    refrehAvatar(result);
}

void UIGameOverItem::refreshFocus(const MGameResult& result)
{
    namespace Key = QZFrame::CommonLanConst;
    // The local player's own row gets no follow button.
    SetActive("right/btnFocus", !Session::IsLocalUser(result.UserId));
    SetSprite("right/btnFocus/img", result.IsFollowed ? "T_GameOver_FocusOff" : "T_GameOver_FocusOn");
    SetText("right/btnFocus/Text", QZEntry::Lang->GetCommon(result.IsFollowed ? Key::Followed : Key::Follow));
}

void UIGameOverItem::refrehAvatar(const MGameResult& result)
{
    const std::string& url = result.HeadAvatar.empty() ? CTexture::DefaultHeadAvatar() : result.HeadAvatar;
    // exchange remembers the new address and yields the previous one, so the picture is loaded
    // only when the address differs.
    if (std::exchange(headUrl, url) != url)
        ShowAvatar(At<Engine::Image>("left/user/icon"), url);
}

void UIGameOverItem::btnFocusClick()
{
    // The button follows but doesn't unfollow: a tap on a player already followed does nothing.
    if (const MGameResult* result = data(); result && !result->IsFollowed)
        Flutter::VexaToFlutterManager::FollowClick(result->UserId, true, {this, &UIGameOverItem::FollowClickSuccess});
}

void UIGameOverItem::FollowClickSuccess(const std::string& respMsg)
{
    // Text other than "success" is shown as a tip, and an empty answer is dropped silently. The
    // follow state stays unchanged in both cases.
    if (respMsg != "success")
    {
        if (!respMsg.empty())
            QZFrame::QZTips::Show(respMsg);
    }
    else if (MGameResult* result = data())
    {
        // The result is fetched again here, since the results may have been replaced while the
        // host was answering.
        result->IsFollowed = true;
        refreshFocus(*result);
    }
}

void UIGameOverItem::refreshUserRelation(const std::vector<Flutter::FlutterUserRelation>& rList)
{
    MGameResult* result = data();
    if (!result)
        return;
    // Users outside this row are skipped. If the list holds this user twice, first true and then
    // false, the later entry stands and the row shows not followed.
    for (const Flutter::FlutterUserRelation& relation : rList)
        if (int64_t{relation.userId} == result->UserId)
            result->IsFollowed = relation.isFollow;
    refreshFocus(*result);
}

} // namespace Billiards
