/*
 * Draws one card of the shop and handles a tap on it. `RefreshView` stores the skin and fills in
 * texts, price and picture. The selection is shared between cards through
 * `ShopController::SelectSkinInfo`: a tap changes it and emits an event, and `RefreshSelectState`
 * draws the marks from it. `RefreshView` does not touch those marks, so a card given another skin
 * needs both calls. A tap on an owned skin that is not in use also sends the request to use it.
 */
#include "ludo/room/shop/GoodsItem.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "frame/GlobalData.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/res/ResourcesMgr.h"
#include "ludo/game/LudoEvents.h"
#include "ludo/game/model/GameConfigData.h"
#include "ludo/game/model/MutipleFormat.h"
#include "ludo/room/shop/ShopController.h"
#include "ludo/room/shop/ShopLook.h"

namespace Ludo
{

using Engine::Vec2;
using QZFrame::QZEntry;

namespace
{

// The default skins share one name text; the others have a key built from their id.
bool IsDefaultSkin(uint32_t id)
{
    return id == GameConfigData::DefaultDiceSkinId || id == GameConfigData::DefaultchessSkinId ||
           id == GameConfigData::DefaultboardSkinId;
}

// Compares the contents, so two objects that describe one skin match. Two nulls do not, which
// keeps a card without a skin from being marked as selected.
bool AreSame(const ShopSkinPtr& a, const ShopSkinPtr& b)
{
    return a && b && a->id == b->id && a->skinType == b->skinType;
}

} // namespace

void GoodsItem::OnCreate()
{
    _goodsIcon = At("Widget/GoodIcon");
    SetText("Widget/HasOwnText", QZEntry::Lang->GetText("Owned"));
    OnClick("Widget", &GoodsItem::OnItemSelectHandler);
}

void GoodsItem::RefreshView(ShopSkinPtr shopInfo)
{
    skinInfo = std::move(shopInfo);
    if (!skinInfo)
        return;

    const bool owned = ShopController::HasOwnedSkin(skinInfo->id);
    SetActive("Widget/Price", !owned);
    SetActive("Widget/HasOwnText", owned);
    SetText("Widget/NameText", QZEntry::Lang->GetText(IsDefaultSkin(skinInfo->id) ? "LudoSkinCommon" : GetLanKey()));
    SetText("Widget/Price/PriceText", MutipleFormat::DiamondFormat(skinInfo->ShowPrice()));
    ShowCurrency(At<Engine::Image>("Widget/Price/CoinIcon"), skinInfo->CostsGold(), CurrencyPlace::Card);

    // The sizes depend only on the kind of skin, so they are set again only when it changes.
    // `preType` also tells the tap handler which kind to look up.
    if (std::exchange(preType, skinInfo->skinType) != skinInfo->skinType)
        RefreshSizeAndPosition();
    RefreshPicture();
}

void GoodsItem::RefreshSizeAndPosition()
{
    const SkinKindLook* look = SkinKindLook::Of(skinInfo->skinType);
    if (!look)
        return;

    const bool isArabic = QZFrame::GlobalData::LangType == QZFrame::LanguageType::Arab;
    At("Widget").SetSize(look->cardSize);
    At("Widget/SelectBg").SetSize(look->cardSize);
    _goodsIcon->SetLocalPosition({0, look->pictureY});
    // Arabic mirrors the mark to the other side: an x of 60 would become -60, while y stays.
    At("Widget/HasImage").SetLocalPosition(look->inUseMark * Vec2(isArabic ? -1 : 1, 1));
    At("Widget/NameText").SetLocalPosition({0, look->nameY});
    At("Widget/HasOwnText").SetLocalPosition({0, look->priceY});
    At("Widget/Price").SetLocalPosition({0, look->priceY});
}

void GoodsItem::RefreshPicture()
{
    const SkinKindLook* look = SkinKindLook::Of(skinInfo->skinType);
    if (auto sprite = look ? QZEntry::Res->LoadRes<Engine::Sprite>(look->pictureName(skinInfo->id)) : nullptr)
    {
        auto& image = _goodsIcon->Require<Engine::Image>();
        // The sprite must be set before the native size, which is taken from it.
        image.SetSprite(std::move(sprite));
        image.SetNativeSize();
    }
}

// The key is the kind's prefix followed by the id, so id 7 gives the prefix and then "7". A kind
// without a look gives an empty key.
std::string GoodsItem::GetLanKey() const
{
    const SkinKindLook* look = SkinKindLook::Of(skinInfo->skinType);
    return look ? look->nameKeyPrefix + std::to_string(skinInfo->id) : "";
}

void GoodsItem::RefreshSelectState()
{
    SetActive("Widget/SelectBg", AreSame(skinInfo, ShopController::SelectSkinInfo));
    // Until something is selected, the in-use mark is left as it was.
    if (skinInfo && ShopController::SelectSkinInfo)
        SetActive("Widget/HasImage", skinInfo->inUse());
}

void GoodsItem::OnItemSelectHandler()
{
    if (!skinInfo)
        return;
    playClickAnim();

    ShopSkinPtr& selection = ShopController::SelectSkinInfo;
    // A second tap on the selected skin emits no event, yet the request below is still considered.
    if (!selection || selection->id != skinInfo->id)
    {
        selection = skinInfo;
        QZFrame::EventMgr::Emit(EnumUIEvent::ShopSelectItemChange);
    }
    if (ShopController::HasOwnedSkin(skinInfo->id) && !AreSame(skinInfo, ShopController::GetUseSkinTempInfo(preType)))
        ShopController::SendSelectSkin(selection->id, selection->skinType);
}

// Four steps of 0.1 seconds, 0.4 in all: the icon shrinks to nothing, overshoots to 1.2, falls
// back to 0.8 and settles at 1.
void GoodsItem::playClickAnim()
{
    constexpr float StepSeconds = 0.1f;
    // On quick taps an earlier pop may still be running, and the two would pull the scale in
    // different directions.
    stopClickAnim();
    const Engine::Sequence pop(*_goodsIcon);
    for (const float scale : {0.0f, 1.2f, 0.8f, 1.0f})
        pop.Append(Engine::Tween::Scale(*_goodsIcon, Vec2(scale), StepSeconds));
}

void GoodsItem::stopClickAnim()
{
    if (!_goodsIcon)
        return;
    Engine::Tween::KillAll(*_goodsIcon);
    // Stopping midway can leave the icon at a scale in between, even 0, so the full size is
    // restored.
    _goodsIcon->SetLocalScale(1);
}

} // namespace Ludo
