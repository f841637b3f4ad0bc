#pragma once

#include "frame/ui/UIBase.h"
#include "ludo/room/shop/SkinInfo.h"

#include <vector>

namespace Ludo
{

/// The skin shop, which slides up over the room. It shows what `ShopController::SendReqSkins` has loaded.
class UIGameShop : public QZFrame::UIBase
{
public:
    /// Shows the balance in the selection's currency.
    void OnSyncCurrencyChange();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitRoot();
    void InitBtnItemView();
    void InitEvent();
    void RefreshIPXFix();

    Pb::Ludo::LudoEnumSkinType SelectedKind() const;
    void ShowTab(size_t index);
    void RefreshSelectTypeView();
    void RefreshSelectData();
    void RefreshGoodsItemList(bool needSort);
    void RefreshBuyButton();

    void OnShopItemSelectChange();
    void OnShopInfoRefresh();
    static void BuyGoodHandler();
    static void OnChargeClick();
    static void OnCloseClick();

    Engine::Ref<Engine::Object> _shopBtnLayout; ///< Child i is the tab of skin kind i + 1.
    Engine::Ref<Engine::Object> _goodsLayout;
    size_t curSelectBtnIndex = 0;
    std::vector<ShopSkinPtr> showList;
    /// The kind that `showList` holds.
    Pb::Ludo::LudoEnumSkinType preClientType = Pb::Ludo::InvalidSkin;
};

} // namespace Ludo
