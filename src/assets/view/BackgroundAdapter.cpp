/*
 * Finds the canvas when first needed, and rescales to it on each update.
 */
#include "assets/view/BackgroundAdapter.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace QZFrame::AssetBundlesTool
{

void BackgroundAdapter::UpdateScale()
{
    if (!scaler)
        scaler = GetObject().GetAbove<Engine::Canvas>();
    if (!scaler)
        return;
    const Engine::Vec2 ratio = scaler->GetObject().Size() / scaler->ReferenceSize();
    // The larger ratio leaves no gap: 2400x1080 over 1920x1080 gives 1.25 and 1, so 1.25.
    GetObject().SetLocalScale(std::max(ratio.x, ratio.y));
}

} // namespace QZFrame::AssetBundlesTool
