/*
 * Answers the shop's requests from a fixed catalogue and one wardrobe per user, kept in memory. A
 * wardrobe comes into being with the default skins when a user first lists, buys or uses
 * something. Buying adds to what is owned and using picks from it, so a new skin must be bought
 * before it can be worn. Matches take their look from OutfitOf when they begin.
 */
#include "qzserver/ludo/Shop.h"

#include "protocol/common/WideValues.h"
#include "protocol/ludo/ludoMessage.pb.h"

namespace QZServer::Ludo
{
namespace
{

using namespace Pb::Ludo;
using PbBase::DiamondType;
using PbBase::GoldBean;

struct Skin
{
    uint32_t id;
    LudoEnumSkinType type;
    PbBase::EnumCurrencyType currency;
    uint32_t price; ///< Whole gold beans, or hundredths of a diamond.
};

// The free skin of each type is the one that Outfit starts with and a new wardrobe owns. Diamond
// prices are in hundredths: 3'000 is 30 diamonds.
constexpr Skin Catalogue[] = {
    {10001, DiceSkin, GoldBean, 0},
    {10002, DiceSkin, GoldBean, 500},
    {10003, DiceSkin, GoldBean, 1'200},
    {10004, DiceSkin, GoldBean, 2'500},
    {10005, DiceSkin, DiamondType, 3'000},
    {10006, DiceSkin, DiamondType, 6'000},
    {10007, DiceSkin, DiamondType, 9'900},
    {10008, DiceSkin, DiamondType, 15'000},
    {20001, ChessSkin, GoldBean, 0},
    {20002, ChessSkin, GoldBean, 1'500},
    {20003, ChessSkin, DiamondType, 8'000},
    {20004, ChessSkin, DiamondType, 12'000},
    {30001, CheckerboardSkin, GoldBean, 0},
    {30002, CheckerboardSkin, GoldBean, 3'000},
    {30003, CheckerboardSkin, DiamondType, 20'000},
};

// Both must match, so a dice id sent with another type finds nothing.
const Skin* FindSkin(uint32_t id, LudoEnumSkinType type)
{
    for (const Skin& skin : Catalogue)
        if (skin.id == id && skin.type == type)
            return &skin;
    return nullptr;
}

// Returns a reference, so that Use can write through it. Types other than dice and pieces land on
// the board, which is right for the three types in the catalogue.
uint32_t& SlotOf(Outfit& outfit, LudoEnumSkinType type)
{
    return type == DiceSkin ? outfit.dice : type == ChessSkin ? outfit.pieces : outfit.board;
}

// Takes the outfit by value because SlotOf needs one that it could change.
LudoUserSkin ToOwnedSkin(const Skin& skin, Outfit inUse)
{
    LudoUserSkin owned;
    owned.set_id(skin.id);
    owned.set_skintype(skin.type);
    owned.set_inuse(SlotOf(inUse, skin.type) == skin.id);
    return owned;
}

} // namespace

Outfit Shop::OutfitOf(uint32_t userId) const
{
    // Looks up without creating a wardrobe; a user who has none wears the defaults.
    const auto found = _wardrobes.find(userId);
    return found != _wardrobes.end() ? found->second.inUse : Outfit{};
}

template <class Reply>
void Shop::AddOwnedSkins(uint32_t userId, Reply& reply)
{
    // Creates the wardrobe if there is none, so a new user is shown the three free skins. The list
    // follows the order of the catalogue.
    const Wardrobe& wardrobe = _wardrobes[userId];
    for (const Skin& skin : Catalogue)
        if (wardrobe.owned.contains(skin.id))
            *reply.add_userskinlist() = ToOwnedSkin(skin, wardrobe.inUse);
}

void Shop::List(const Request& request)
{
    LudoRespSkinsInfo reply;
    reply.set_errcode(PbBase::OK);
    AddOwnedSkins(request.client.userId, reply);
    for (const Skin& skin : Catalogue)
    {
        LudoShopSkin& offer = *reply.add_shopskinlist();
        offer.set_id(skin.id);
        offer.set_name(LudoEnumSkinType_Name(skin.type) + std::to_string(skin.id)); // Clients show their own names.
        offer.set_skintype(skin.type);
        offer.set_currencytype(skin.currency);
        offer.set_price(skin.price);
    }
    request.Reply(reply);
}

void Shop::Buy(const Request& request)
{
    const auto order = request.Read<LudoReqBuySkin>();
    const uint32_t userId = request.client.userId;
    Wardrobe& wardrobe = _wardrobes[userId];
    const Skin* skin = FindSkin(order.skinid(), order.skintype());
    if (!skin)
        return request.Reply(PbBase::LudoSkinNotExist);
    if (wardrobe.owned.contains(skin->id))
        return request.Reply(PbBase::LudoAlreadyHaveTheSkin);
    // Payment comes after the checks and before the skin is added: a refused order costs nothing,
    // and a failed payment leaves the wardrobe as it was and returns its own error.
    if (const auto paid = _users.Pay(userId, skin->currency, skin->price); paid != PbBase::OK)
        return request.Reply(paid);
    wardrobe.owned.insert(skin->id);

    // Read after paying, so that the reply shows what is left. The skin is owned now but not yet
    // in use.
    const Wallet wallet = _users.GetWallet(userId);
    LudoRespBuySkin reply;
    reply.set_errcode(PbBase::OK);
    *reply.mutable_ludouserskin() = ToOwnedSkin(*skin, wardrobe.inUse);
    *reply.mutable_diamond() = PbBase::ToBigNum(wallet.diamonds);
    reply.set_goldcoin(wallet.goldBeans);
    request.Reply(reply);
}

void Shop::Use(const Request& request)
{
    const auto choice = request.Read<LudoReqUseSkin>();
    Wardrobe& wardrobe = _wardrobes[request.client.userId];
    const Skin* skin = FindSkin(choice.skinid(), choice.skintype());
    if (!skin)
        return request.Reply(PbBase::LudoSkinNotExist);
    if (!wardrobe.owned.contains(skin->id))
        return request.Reply(PbBase::LudoHaveNotTheSkin);
    // Replaces only the slot of this type. A running match keeps the outfit that it copied at its
    // start.
    SlotOf(wardrobe.inUse, skin->type) = skin->id;

    LudoRespUseSkin reply;
    reply.set_errcode(PbBase::OK);
    // The whole list goes back because two entries may have changed: the skin put on and the one
    // it replaced.
    AddOwnedSkins(request.client.userId, reply);
    request.Reply(reply);
}

} // namespace QZServer::Ludo
