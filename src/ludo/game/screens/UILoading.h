#pragma once

#include "engine/scene/Component.h"

namespace Ludo
{

/// A bar that follows the download of the bundles.
class UILoading : public Engine::Component
{
public:
    static void Show();
    /// Fills the bar, and removes it half a second later.
    static void Hide();

protected:
    void OnCreate() override;

private:
    void OnAssetBundleLoadProgress(int cur, int all);

    /// Empty unless the bar is shown.
    static inline Engine::Ref<UILoading> uiLoading;

    Engine::Ref<Engine::Object> _progress;
    int curProgress = 0;
    int allProgress = 0;
};

} // namespace Ludo
