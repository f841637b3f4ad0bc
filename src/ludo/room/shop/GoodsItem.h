#pragma once

#include "frame/ui/UIView.h"
#include "ludo/room/shop/SkinInfo.h"

namespace Ludo
{

/// One card of the shop. It is reused for other skins, of any kind.
class GoodsItem : public QZFrame::UIView
{
public:
    void RefreshView(ShopSkinPtr shopInfo);
    /// The selection frame and the in-use mark.
    void RefreshSelectState();

protected:
    void OnCreate() override;
    void OnDestroy() override { stopClickAnim(); }

private:
    void RefreshSizeAndPosition();
    void RefreshPicture();
    std::string GetLanKey() const;

    /// Selects the skin, and puts it in use if it is owned.
    void OnItemSelectHandler();
    void playClickAnim();
    void stopClickAnim();

    Engine::Ref<Engine::Object> _goodsIcon;
    ShopSkinPtr skinInfo;
    /// The kind that the card is laid out for.
    Pb::Ludo::LudoEnumSkinType preType = Pb::Ludo::InvalidSkin;
};

} // namespace Ludo
