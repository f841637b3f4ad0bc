/*
 * Fills one recycled row of the leaderboard, and hides it through its transparency rather than its
 * active state. The head picture is fetched from the web, and the sprite that the image started
 * with stands in until it comes.
 */
#include "ludo/room/rank/UIRankItem.h"

#include "emoji/EM_EmojiHelper.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "ludo/game/support/CTexture.h"
#include "ludo/room/rank/RankData.h"
#include "net/http/HttpMgr.h"

namespace Ludo
{
namespace
{

constexpr int32_t LastMedal = 3;
constexpr int NameWidth = 12;

} // namespace

void UIRankItem::OnCreate()
{
    _imgHead = At<Engine::Image>("Head");
    // Taken before any user's head is set, since `ShowHead` puts it back between users.
    _defaultHead = _imgHead->GetSprite();
    Clear();
}

void UIRankItem::Clear()
{
    At<Engine::Group>("").SetAlpha(0);
}

void UIRankItem::SetData(const RankData& data)
{
    At<Engine::Group>("").SetAlpha(1);
    ShowHead(data.avatarUrl);
    SetSprite("Sex", data.sex == PbBase::Male ? "T_Rank_Sex_Male" : "T_Rank_Sex_Female");

    // Rank 3 still shows a medal picture; rank 4 is the first to show its number.
    SetActive("RankIcon", data.rank <= LastMedal);
    SetActive("LabRank", data.rank > LastMedal);
    if (data.rank >= 1 && data.rank <= LastMedal)
        SetSprite("RankIcon", CTexture::RankIcon + std::to_string(data.rank));
    else
        SetText("LabRank", std::to_string(data.rank));

    SetText("LabAge", std::to_string(data.age));
    SetText("LabName", EM_Emoji::EM_EmojiHelper::ParseEmojiCharLimit(data.nickName, NameWidth));
    SetText("LabScore", std::to_string(data.score));
}

void UIRankItem::ShowHead(const std::string& url)
{
    // `exchange` stores the new address and returns the old one, so the same address again leaves
    // the picture alone and starts no request.
    if (std::exchange(_headUrl, url) == url)
        return;

    // Comes before the new request, so that the former user's picture does not arrive late on a
    // recycled row.
    QZFrame::QZEntry::Http->ForgetTexture(_imgHead);
    _imgHead->SetSprite(_defaultHead);
    if (!url.empty())
        QZFrame::QZEntry::Http->GetTexture(url, _imgHead);
}

} // namespace Ludo
