/*
 * Shows a progress bar on the top layer and resizes it on each progress event of the asset
 * bundles. The static reference allows one current bar at a time.
 */
#include "ludo/game/screens/UILoading.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "frame/FrameMsg.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"
#include "frame/ui/UIMgr.h"

namespace Ludo
{

using QZFrame::QZEntry;

namespace
{

constexpr Engine::Vec2 FullBar{595, 28};
constexpr float LingerSeconds = 0.5f;

} // namespace

void UILoading::Show()
{
    if (uiLoading)
        return;
    // If the template cannot be loaded the reference stays empty, so a later call tries again.
    if (const auto source = Engine::Use<Engine::Content>().Load<Engine::Template>("Prefab/P_UILoading"))
        uiLoading = source->Instantiate(QZEntry::UI->GetLayer(QZFrame::UILayerType::Top)).Add<UILoading>();
}

void UILoading::Hide()
{
    // Cleared at once and not after the delay, so a Show during the last half second gets a bar of
    // its own.
    const auto shown = std::exchange(uiLoading, nullptr);
    if (!shown)
        return;
    shown->_progress->SetSize(FullBar);
    Engine::Tween::After(*shown, LingerSeconds, [shown] { shown->GetObject().Destroy(); });
}

void UILoading::OnCreate()
{
    _progress = GetObject().At("ProgressBar/Progress");
    _progress->SetSize({0, FullBar.y});
    QZEntry::Event->On(QZFrame::FrameMsg::AssetBundleLoadProgress, this, &UILoading::OnAssetBundleLoadProgress);
}

void UILoading::OnAssetBundleLoadProgress(int cur, int all)
{
    QZLog::LogCyan("cur:{},all:{}", cur, all);
    curProgress = cur;
    allProgress = all;
    // 3 of 12 gives a quarter, 148.75 of the 595 units. A total of 0 leaves the bar empty and
    // avoids the division.
    const float fraction = all > 0 ? static_cast<float>(cur) / static_cast<float>(all) : 0;
    _progress->SetSize({fraction * FullBar.x, FullBar.y});
}

} // namespace Ludo
