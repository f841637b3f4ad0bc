#pragma once

#include "engine/task/Task.h"
#include "ludo/room/shop/SkinInfo.h"

#include <vector>

namespace Ludo
{

/// The shop's catalogue, the skins that the user owns, and the requests that change them. A refusal shows as a toast
/// and changes nothing.
class ShopController
{
public:
    ShopController() = delete;

    static void Init();
    /// Leaves the selection, which is the shop screen's to clear.
    static void Dispose();

    /// In the catalogue's order.
    static std::vector<ShopSkinPtr> GetShowList(Pb::Ludo::LudoEnumSkinType type);
    static bool HasOwnedSkin(uint32_t id);
    static bool IsInUse(uint32_t id);
    /// Null when it is not owned. Do not keep the pointer: every reply replaces the records.
    static UserSkinInfo* GetUserSkinInfo(uint32_t id);
    /// The catalogue's entry for the skin of this kind that is in use; null when there is none.
    static ShopSkinPtr GetUseSkinTempInfo(Pb::Ludo::LudoEnumSkinType type);

    /// Loads both lists. False when the server refuses.
    static Engine::Task<bool> SendReqSkins();
    /// Buys the selection, which must exist, and then puts it in use.
    static Engine::Task<> SendBuyGoods();
    static Engine::Task<> SendSelectSkin(uint32_t skinId, Pb::Ludo::LudoEnumSkinType type);

    static inline std::vector<ShopSkinPtr> ShopTempList;
    static inline std::vector<UserSkinInfo> UserSkinList;
    static inline ShopSkinPtr SelectSkinInfo; ///< Null when nothing is selected.

private:
    static void OnSync();
    static void OffSync();
};

} // namespace Ludo
