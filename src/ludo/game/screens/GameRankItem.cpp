/*
 * Fills one row of the ranking with a player's name, picture, medal or number, and score, and
 * handles its follow button. The player is looked up by Rank at each use and not stored, so Rank
 * must be set before the row starts or receives relations. The follow state comes separately, from
 * the host's relation list or from its answer to a click.
 */
#include "ludo/game/screens/GameRankItem.h"

#include "emoji/EM_EmojiHelper.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/lang/LanguageMgr.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/game/GameController.h"
#include "ludo/game/screens/UIToast.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CTexture.h"
#include "ludo/room/Session.h"
#include "net/http/HttpMgr.h"

#include <algorithm>

namespace Ludo
{

using Engine::Image;
using Engine::Text;
using QZFrame::QZEntry;

namespace
{

constexpr int NameWidth = 12;
constexpr uint32_t LastMedal = 3;

} // namespace

void GameRankItem::OnCreate()
{
    const Engine::Object& widget = GetObject().At("Widget");
    _rankBg = widget.At("Bg");
    _rankIcon = widget.At<Image>("RankIcon");
    _rankText = widget.At<Text>("RankText");
    _headIcon = widget.At<Image>("Head/Icon");
    _nameText = widget.At<Text>("Name");
    _rewardText = widget.At<Text>("RewardText");
    _followBtn = widget.At("FollowBtn");
    _hasFollow = widget.At("HasFollow");

    // Neither mark is shown until the host has told the relation.
    ShowFollow(std::nullopt);
    _followBtn->At<Text>("Text").SetText(QZEntry::Lang->GetCommon("Follow"));
    _hasFollow->At<Text>("Text").SetText(QZEntry::Lang->GetCommon("Followed"));
    _followBtn->Require<Engine::Button>().Clicked.Add(this, &GameRankItem::OnFollowClick);
}

PlayerPtr GameRankItem::Info() const
{
    return GameController::gameInfo.GetPlayerInfoByRank(Rank);
}

void GameRankItem::RefreshView()
{
    const auto player = Info();
    // Without a player the row keeps the look of its prefab.
    if (!player)
        return;

    _nameText->SetText(EM_Emoji::EM_EmojiHelper::ParseEmojiCharLimit(player->nickName, NameWidth));
    _rankBg->SetActive(Rank == 1);
    // A player without a picture gets the default one. If that path is empty too, the image stays
    // as it is.
    if (const auto& url = player->headAvatar.empty() ? Session::DefaultHeadIconPath : player->headAvatar; !url.empty())
        QZEntry::Http->GetTexture(url, _headIcon);

    // Rank 3 shows its medal and an empty number, rank 4 hides the medal and shows "4".
    const bool hasMedal = Rank <= LastMedal;
    _rankIcon->GetObject().SetActive(hasMedal);
    if (hasMedal)
        ShowSprite(*_rankIcon, CTexture::RankIcon + std::to_string(Rank));
    _rankText->SetText(hasMedal ? "" : std::to_string(Rank));
    _rewardText->SetText("+" + std::to_string(player->score));
}

void GameRankItem::RefreshRelation(const std::vector<Flutter::FlutterUserRelation>& list)
{
    const auto player = Info();
    if (!player)
        return;
    const auto relation = std::ranges::find(list, player->userId, &Flutter::FlutterUserRelation::userId);
    // The end check must come first, as the result reads the found entry.
    const bool isKnown = relation != list.end() && player->userId != Session::User.userId;
    ShowFollow(isKnown ? std::optional(relation->isFollow) : std::nullopt);
}

// An empty optional equals neither true nor false, so it hides both objects, while a known state
// shows exactly one.
void GameRankItem::ShowFollow(std::optional<bool> isFollow)
{
    _hasFollow->SetActive(isFollow == true);
    _followBtn->SetActive(isFollow == false);
}

void GameRankItem::OnFollowClick()
{
    if (const auto player = Info())
        Flutter::VexaToFlutterManager::FollowClick(player->userId, true, {this, &GameRankItem::FollowClickSuccess});
}

// An empty answer changes nothing, and the button stays for another try. Other texts are shown to
// the player as they are.
void GameRankItem::FollowClickSuccess(const std::string& respMsg)
{
    if (respMsg == "success")
        ShowFollow(true);
    else if (!respMsg.empty())
        UIToast::Show(respMsg);
}

} // namespace Ludo
