/*
 * Keeps the catalogue and the user's owned skins in two static lists and brings them into line
 * with the server's replies and pushes. SendReqSkins fills both lists. A push or a skin put in use
 * replaces the owned records whole, while a purchase changes or adds one record and then asks to
 * use that skin. Each reply or push that changes a list ends in an event that tells the listeners
 * to read the state again, so the state has to be written before the event goes out. Init
 * subscribes to the pushes; Dispose ends that and empties the lists.
 */
#include "ludo/room/shop/ShopController.h"

#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/log/QZLog.h"
#include "ludo/game/GameController.h"
#include "ludo/game/LudoEvents.h"
#include "ludo/game/model/MutipleFormat.h"
#include "ludo/game/screens/UIToast.h"
#include "ludo/game/support/ServerCall.h"
#include "ludo/room/Session.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/ludo/ludoMessage.pb.h"

#include <algorithm>

namespace Ludo
{

using namespace Pb::Ludo;
using PbBase::Command;
using QZFrame::EventMgr;
using QZFrame::QZEntry;

namespace
{

/// Without a kind, the id alone decides.
ShopSkinPtr FindShopSkin(uint32_t id, std::optional<LudoEnumSkinType> type = std::nullopt)
{
    for (const ShopSkinPtr& skin : ShopController::ShopTempList)
        if (skin->id == id && (!type || skin->skinType == *type))
            return skin;
    return nullptr;
}

void ReplaceOwnedSkins(const google::protobuf::RepeatedPtrField<LudoUserSkin>& skins)
{
    ShopController::UserSkinList.clear();
    for (const LudoUserSkin& skin : skins)
        ShopController::UserSkinList.emplace_back().ResolveMsg(skin);
}

void ShowRefusal(PbBase::ErrorCode code)
{
    UIToast::Show(QZEntry::Lang->GetErrorCode(code));
}

void OnSyncSendProps(const LudoSyncSendProps& propMsg)
{
    QZLog::LogLawnGreen("LudoSyncSendProps Receive");
    ReplaceOwnedSkins(propMsg.userskins());
    EventMgr::Emit(EnumSocketEvent::RespShopTempAndUserInfoUpdate);
}

} // namespace

void ShopController::Init()
{
    OnSync();
}

void ShopController::Dispose()
{
    OffSync();
    ShopTempList.clear();
    UserSkinList.clear();
}

void ShopController::OnSync()
{
    QZEntry::Tcp->OnSync(Command::Ludo_Sync_Send_Props, &OnSyncSendProps);
}

void ShopController::OffSync()
{
    // Tcp may already be gone. Then there is nothing to unsubscribe from, but Dispose still has to
    // go on and empty the lists.
    if (QZEntry::Tcp)
        QZEntry::Tcp->OffSync(Command::Ludo_Sync_Send_Props);
}

std::vector<ShopSkinPtr> ShopController::GetShowList(LudoEnumSkinType type)
{
    // Only the vector is copied. Erasing from it leaves the catalogue whole, while the entries
    // stay shared, so a later change of hasOwned shows in lists handed out earlier.
    std::vector<ShopSkinPtr> skins = ShopTempList;
    std::erase_if(skins, [type](const ShopSkinPtr& skin) { return skin->skinType != type; });
    return skins;
}

bool ShopController::HasOwnedSkin(uint32_t id)
{
    return GetUserSkinInfo(id) != nullptr;
}

bool ShopController::IsInUse(uint32_t id)
{
    const UserSkinInfo* owned = GetUserSkinInfo(id);
    return owned && owned->inUse;
}

UserSkinInfo* ShopController::GetUserSkinInfo(uint32_t id)
{
    // The result points into the vector, so adding a record can invalidate it, just as replacing
    // them does.
    const auto found = std::ranges::find(UserSkinList, id, &UserSkinInfo::id);
    return found == UserSkinList.end() ? nullptr : &*found;
}

ShopSkinPtr ShopController::GetUseSkinTempInfo(LudoEnumSkinType type)
{
    for (const UserSkinInfo& owned : UserSkinList)
        if (owned.skinType == type && owned.inUse)
            return FindShopSkin(owned.id);
    return nullptr;
}

Engine::Task<bool> ShopController::SendReqSkins()
{
    const auto reply = co_await CallServer<LudoRespSkinsInfo>(Command::Ludo_Req_Skins_Info,
                                                              Command::Ludo_Resp_Skins_Info, LudoReqSkinsInfo());
    if (!reply)
    {
        QZLog::LogOrange("LudoRespSkinsInfo error");
        co_return false;
    }
    if (reply->errcode() != PbBase::OK)
    {
        ShowRefusal(reply->errcode());
        co_return false;
    }

    // The owned records come first, because HasOwnedSkin searches them in the loop below. In the
    // other order hasOwned would follow the previous list.
    ReplaceOwnedSkins(reply->userskinlist());
    ShopTempList.clear();
    for (const LudoShopSkin& offer : reply->shopskinlist())
    {
        ShopSkinInfo& skin = *ShopTempList.emplace_back(std::make_shared<ShopSkinInfo>());
        skin.ResolveMsg(offer);
        skin.hasOwned = HasOwnedSkin(skin.id);
    }
    EventMgr::Emit(EnumSocketEvent::RespShopTempAndUserInfoUpdate);
    co_return true;
}

Engine::Task<> ShopController::SendBuyGoods()
{
    LudoReqBuySkin request;
    // The selection is read only before the wait. Afterwards the reply's id counts, so the user
    // may select another skin meanwhile.
    request.set_skinid(SelectSkinInfo->id);
    request.set_skintype(SelectSkinInfo->skinType);
    const auto reply =
        co_await CallServer<LudoRespBuySkin>(Command::Ludo_Req_Buy_Skin, Command::Ludo_Resp_Buy_Skin, request);
    if (!reply)
        co_return QZLog::Error("LudoReqBuySkin Resp = null");
    if (reply->errcode() != PbBase::OK || !reply->has_ludouserskin())
        co_return ShowRefusal(reply->errcode());

    if (QZEntry::IsFlutter())
    {
        Session::User.diamond = MutipleFormat::ToDouble(MutipleFormat::BigNumToLong(reply->diamond()));
        Session::User.goldBean = reply->goldcoin();
    }

    const LudoUserSkin& bought = reply->ludouserskin();
    QZLog::LogOrange("BuyGoods Success:id = {}", bought.id());
    // A record with the same id is overwritten in place, so an id never gets a second record here.
    UserSkinInfo* owned = GetUserSkinInfo(bought.id());
    (owned ? *owned : UserSkinList.emplace_back()).ResolveMsg(bought);
    if (const ShopSkinPtr skin = FindShopSkin(bought.id()))
        skin->hasOwned = true;
    EventMgr::Emit(EnumSocketEvent::RespShopTempAndUserInfoUpdate);
    // Sent once the purchase is recorded, so a refusal to use the skin still leaves it owned.
    SendSelectSkin(bought.id(), bought.skintype());
}

Engine::Task<> ShopController::SendSelectSkin(uint32_t skinId, LudoEnumSkinType type)
{
    LudoReqUseSkin request;
    request.set_skinid(skinId);
    request.set_skintype(type);
    const auto reply =
        co_await CallServer<LudoRespUseSkin>(Command::Ludo_Req_Use_Skin, Command::Ludo_Resp_Use_Skin, request);
    if (!reply)
        co_return QZLog::Error("LudoReqUseSkin Resp = null");
    if (reply->errcode() != PbBase::OK)
        co_return ShowRefusal(reply->errcode());

    QZLog::LogOrange("SelectSkin Success]");
    // Putting one skin in use can take another out of use, so the whole list comes from the reply.
    ReplaceOwnedSkins(reply->userskinlist());
    if (GameController::gameInfo.IsGamePlaying())
        UIToast::Show(QZEntry::Lang->GetText("Take_Effect_Next"));
    // Set before the event, because the shop screen reads the selection when it handles it. It
    // becomes null if the catalogue has no skin of this id and kind.
    SelectSkinInfo = FindShopSkin(skinId, type);
    EventMgr::Emit(EnumSocketEvent::RespUserSkinSelectChange);
}

} // namespace Ludo
