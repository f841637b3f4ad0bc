/*
 * Runs the shop screen: tabs choose a kind of skin, a grid of reused cards shows its offers, and
 * the buttons act on the selection. The selection lives in ShopController, where the cards, the
 * buy button and the balance read it. ShowTab rebuilds the whole view for one kind, whereas events
 * from the server or a card refresh only what depends on them. OnCreate has to bind the layouts
 * and events before OnStart shows the first tab and slides the panel in.
 */
#include "ludo/room/shop/UIGameShop.h"

#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "frame/GlobalData.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/ui/UIMgr.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/game/LudoEvents.h"
#include "ludo/game/model/GameConfigData.h"
#include "ludo/game/model/MutipleFormat.h"
#include "ludo/game/screens/UIToast.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CPrefab.h"
#include "ludo/room/Session.h"
#include "ludo/room/shop/GoodsItem.h"
#include "ludo/room/shop/ShopController.h"
#include "ludo/room/shop/ShopLook.h"
#include "room/Notch.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ludo
{

using QZFrame::EventMgr;
using QZFrame::QZEntry;
namespace Host = Flutter::VexaToFlutterManager;

namespace
{

constexpr float SlideDistance = 672;
constexpr float SlideSeconds = 0.3f;
constexpr float IdleTabAlpha = 0.4f;

const char* TooPoorKey(bool isGold)
{
    // This brand has one message for both currencies.
    if (QZFrame::GlobalData::RunType == QZFrame::RunModeType::Qazzo)
        return "MoneyNotEnongh";
    return isGold ? "GoldBeansNotEnough" : "DiamondsNotEnough";
}

} // namespace

void UIGameShop::OnCreate()
{
    InitRoot();
    InitBtnItemView();
    InitEvent();
    // The panel waits below its final place until OnStart moves it up to 0. The distance has to
    // cover the panel's height, or part of it would show before the slide.
    GetObject().SetLocalPosition({0, -SlideDistance});
}

void UIGameShop::OnStart()
{
    RefreshIPXFix();
    ShowTab(0);
    Engine::Tween::MoveLocalY(GetObject(), 0, SlideSeconds);
}

void UIGameShop::OnDestroy()
{
    // The selection is static and would outlive the screen; ShopController::Dispose does not clear
    // it either.
    ShopController::SelectSkinInfo = nullptr;
    Host::SwitchFlutterLayer(true);
}

void UIGameShop::InitRoot()
{
    _shopBtnLayout = At("Widget/ShopBtnLayout");
    _goodsLayout = At("Widget/GoodsView/Viewport/Content");

    SetText("Widget/ShopBtnLayout/DiceItem/Text", QZEntry::Lang->GetText("Dice"));
    SetText("Widget/ShopBtnLayout/ChessItem/Text", QZEntry::Lang->GetText("Pieces"));
    SetText("Widget/ShopBtnLayout/BoardItem/Text", QZEntry::Lang->GetText("LudoBoard"));
    SetText("Widget/BuyBtn/Text", QZEntry::Lang->GetCommon("Buy"));
    // Hidden from the start, because RefreshBuyButton leaves the button as it is while nothing is
    // selected.
    SetActive("Widget/BuyBtn", false);
    SetActive("IPXFix", false);
}

void UIGameShop::InitBtnItemView()
{
    for (size_t i = 0; i < _shopBtnLayout->ChildCount(); ++i)
        OnClick("Widget/ShopBtnLayout/" + _shopBtnLayout->Child(i).Name(), [this, i] { ShowTab(i); });
}

void UIGameShop::InitEvent()
{
    OnClick("Mask", &OnCloseClick);
    OnClick("Widget/BuyBtn", &BuyGoodHandler);
    OnClick("Widget/Layout/ChargeBtn", &OnChargeClick);

    EventMgr::On(EnumSocketEvent::RespShopTempAndUserInfoUpdate, this, &UIGameShop::OnShopInfoRefresh);
    EventMgr::On(EnumUIEvent::ShopSelectItemChange, this, &UIGameShop::OnShopItemSelectChange);
    // A selection made in the shop and a skin put in use by the server need the same refresh, so
    // they share a handler.
    EventMgr::On(EnumSocketEvent::RespUserSkinSelectChange, this, &UIGameShop::OnShopItemSelectChange);
}

void UIGameShop::RefreshIPXFix()
{
    SetActive("IPXFix", QZFrame::AdapterUtils::IsIphoneX());
    QZFrame::MoveEdgesForNotch(At("Widget"), GameConfigData::IphoneXFixBottomOffset, 0);
}

Pb::Ludo::LudoEnumSkinType UIGameShop::SelectedKind() const
{
    return static_cast<Pb::Ludo::LudoEnumSkinType>(curSelectBtnIndex + 1);
}

void UIGameShop::ShowTab(size_t index)
{
    // The index comes first, because SelectedKind is derived from it and the steps below use that
    // kind. The selection is set before the cards are refreshed, so that they do not meet the
    // previous tab's choice.
    curSelectBtnIndex = index;
    RefreshSelectTypeView();
    RefreshSelectData();
    RefreshGoodsItemList(true);
    OnShopItemSelectChange();
}

void UIGameShop::RefreshSelectTypeView()
{
    for (const Engine::Object& tab : _shopBtnLayout->Children())
    {
        const bool isSelected = tab.SiblingIndex() == curSelectBtnIndex;
        tab.At("Image").SetActive(isSelected);
        tab.At<Engine::Text>("Text").SetColor(Engine::Color().WithAlpha(isSelected ? 1 : IdleTabAlpha));
    }
    // An unknown kind leaves the grid with the cells of the previous tab.
    if (const SkinKindLook* look = SkinKindLook::Of(SelectedKind()))
        _goodsLayout->Require<Engine::Grid>().SetCells(look->cardSize, look->cardSpacing);
}

void UIGameShop::RefreshSelectData()
{
    // The selection starts at the skin in use, and is null when this kind has none in the
    // catalogue.
    ShopController::SelectSkinInfo = ShopController::GetUseSkinTempInfo(SelectedKind());
}

void UIGameShop::RefreshGoodsItemList(bool needSort)
{
    // The exchange records the new kind and yields the old one, so the list is fetched only when
    // the kind has changed. Otherwise the same entries stay, in the order they have.
    if (std::exchange(preClientType, SelectedKind()) != SelectedKind())
        showList = ShopController::GetShowList(SelectedKind());
    // Sorted only when a tab is shown. After a purchase the cards are refreshed without it, so
    // they keep their places until the tab is chosen again.
    if (needSort)
        std::ranges::sort(showList, [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });

    // Cards are added when there are too few, and surplus ones are hidden instead of removed: with
    // 8 cards and 5 skins, the last 3 are switched off.
    while (_goodsLayout->ChildCount() < showList.size())
        Spawn(CPrefab::GoodsItem, *_goodsLayout).Add<GoodsItem>();
    for (size_t i = 0; i < _goodsLayout->ChildCount(); ++i)
    {
        Engine::Object& card = _goodsLayout->Child(i);
        card.SetActive(i < showList.size());
        // An active card has an index below the list's size, so this test also keeps the access
        // within bounds.
        if (card.IsActive())
            card.Require<GoodsItem>().RefreshView(showList[i]);
    }
}

void UIGameShop::RefreshBuyButton()
{
    if (const ShopSkinPtr selection = ShopController::SelectSkinInfo)
        SetActive("Widget/BuyBtn", !ShopController::HasOwnedSkin(selection->id));
}

void UIGameShop::OnShopItemSelectChange()
{
    const ShopSkinPtr selection = ShopController::SelectSkinInfo;
    if (!selection)
        return;

    RefreshBuyButton();
    // Hidden cards are included. They too hold a skin, since a card is spawned only when there is
    // one to show and gets it in the same pass.
    for (const Engine::Object& card : _goodsLayout->Children())
        card.Require<GoodsItem>().RefreshSelectState();
    OnSyncCurrencyChange();
    // The label has to agree with OnChargeClick, which opens the task centre for gold and the
    // charge panel for diamonds.
    SetText("Widget/Layout/ChargeBtn/Text", QZEntry::Lang->GetCommon(selection->CostsGold() ? "Get" : "Recharge"));
    ShowCurrency(At<Engine::Image>("Widget/Currency"), selection->CostsGold(), CurrencyPlace::Balance);
}

void UIGameShop::OnShopInfoRefresh()
{
    // Ownership may have changed but the kind has not, so the order is kept.
    RefreshGoodsItemList(false);
    RefreshBuyButton();
}

void UIGameShop::OnSyncCurrencyChange()
{
    if (const ShopSkinPtr selection = ShopController::SelectSkinInfo)
        SetText("Widget/Layout/CurrencyText", selection->CostsGold()
                                                  ? fmt::to_string(Session::User.goldBean)
                                                  : MutipleFormat::DiamondFormat(Session::User.diamond));
}

void UIGameShop::BuyGoodHandler()
{
    const ShopSkinPtr selection = ShopController::SelectSkinInfo;
    // SendBuyGoods dereferences the selection without a test, so it must be checked here.
    if (!selection)
        return;

    const bool isGold = selection->CostsGold();
    // ShowPrice gives the balance's units, so the two compare directly. A balance equal to the
    // price is enough: 100 beans buy a skin that costs 100.
    if (selection->ShowPrice() > (isGold ? Session::User.goldBean : Session::User.diamond))
        UIToast::Show(QZEntry::Lang->GetCommon(TooPoorKey(isGold)));
    else
        ShopController::SendBuyGoods();
}

void UIGameShop::OnChargeClick()
{
    const ShopSkinPtr selection = ShopController::SelectSkinInfo;
    if (!selection)
        return;

    if (selection->CostsGold())
        Host::OpenTaskCenter();
    else
        Host::OpenChargePanel();
}

void UIGameShop::OnCloseClick()
{
    QZEntry::UI->CloseUI<UIGameShop>();
}

} // namespace Ludo
