/*
 * Prepares the asset layer for a run: it resets the settings held in statics, which would
 * otherwise keep the values of an earlier run in the same process, and registers the view
 * components under the names that templates use.
 */
#include "assets/Components.h"

#include "assets/AssetBundleConfig.h"
#include "assets/loader/Assets.h"
#include "assets/versions/Versions.h"
#include "assets/view/BackgroundAdapter.h"
#include "assets/view/ScrollContent.h"
#include "assets/view/UpdateScreen.h"
#include "engine/content/ComponentRegistry.h"

namespace QZFrame::AssetBundlesTool
{

void RegisterComponents()
{
    AssetBundleConfig::Reset();
    Versions::Reset();
    Assets::ResetSettings();

    auto& registry = Engine::Use<Engine::ComponentRegistry>();
    registry.Add<BackgroundAdapter>("BackgroundAdapter");
    registry.Add<ScrollContent>("ScrollContent");
    registry.Add<UpdateScreen>("UpdateScreen");
}

} // namespace QZFrame::AssetBundlesTool
