/*
 * Fills the shop's records from server messages and ranks the offers; use is looked up in
 * ShopController each time, so it follows the owned list.
 */
#include "ludo/room/shop/SkinInfo.h"

#include "ludo/game/model/MutipleFormat.h"
#include "ludo/room/Session.h"
#include "ludo/room/shop/ShopController.h"
#include "protocol/ludo/ludoStructs.pb.h"

#include <tuple>

namespace Ludo
{

void ShopSkinInfo::ResolveMsg(const Pb::Ludo::LudoShopSkin& serverMsg)
{
    id = serverMsg.id();
    name = serverMsg.name();
    skinType = serverMsg.skintype();
    currencyType = serverMsg.currencytype();
    price = serverMsg.price();
}

bool ShopSkinInfo::inUse() const
{
    return ShopController::IsInUse(id);
}

double ShopSkinInfo::ShowPrice() const
{
    // 250 hundredths become 2.5 diamonds, and then the session's multiple applies.
    return CostsGold() ? price : MutipleFormat::ToDouble(price) * Session::Multiple;
}

int ShopSkinInfo::CompareTo(const ShopSkinInfo* other) const
{
    if (!other)
        return -1;
    // False sorts before true, hence the negations: an owned skin in use with id 7 gives (false,
    // false, 7) and precedes an owned one with id 3, which gives (true, false, 3).
    const auto key = [](const ShopSkinInfo& skin) { return std::tuple(!skin.inUse(), !skin.hasOwned, skin.id); };
    const auto order = key(*this) <=> key(*other);
    return (order > 0) - (order < 0);
}

void UserSkinInfo::ResolveMsg(const Pb::Ludo::LudoUserSkin& serverMsg)
{
    id = serverMsg.id();
    skinType = serverMsg.skintype();
    inUse = serverMsg.inuse();
}

} // namespace Ludo
