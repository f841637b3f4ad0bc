#pragma once

#include "protocol/common/enum.pb.h"
#include "protocol/ludo/ludoEnum.pb.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Pb::Ludo
{
class LudoShopSkin;
class LudoUserSkin;
} // namespace Pb::Ludo

namespace Ludo
{

/// A skin that the shop offers.
struct ShopSkinInfo
{
    /// Leaves `hasOwned` as it is.
    void ResolveMsg(const Pb::Ludo::LudoShopSkin& serverMsg);

    bool inUse() const;
    /// Any other currency counts as diamonds.
    bool CostsGold() const { return currencyType == PbBase::GoldBean; }
    /// In the units in which the balance is shown.
    double ShowPrice() const;
    /// Negative when this skin comes first: the one in use, then those owned, then by id.
    int CompareTo(const ShopSkinInfo* other) const;

    uint32_t id = 0;
    std::string name; ///< The server's; the shop shows a text of its own.
    Pb::Ludo::LudoEnumSkinType skinType = Pb::Ludo::InvalidSkin;
    PbBase::EnumCurrencyType currencyType = PbBase::DiamondType;
    uint32_t price = 0; ///< Whole gold beans, or hundredths of a diamond.
    bool hasOwned = false;
};

/// Shared, because the cards and the selection may outlive the catalogue that they came from.
using ShopSkinPtr = std::shared_ptr<ShopSkinInfo>;

/// A skin that the user owns.
struct UserSkinInfo
{
    void ResolveMsg(const Pb::Ludo::LudoUserSkin& serverMsg);

    uint32_t id = 0;
    Pb::Ludo::LudoEnumSkinType skinType = Pb::Ludo::InvalidSkin;
    bool inUse = false;
};

} // namespace Ludo
