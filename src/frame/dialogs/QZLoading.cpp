/*
 * Shows start-up progress on one loading view, kept with its template and logo name in the
 * engine's `LoadingScreen` record. `Init` only stores those; the first `Show` builds the view, and
 * later calls reuse it. `Close` hides it, while `Dispose` destroys it, after which `Show` builds
 * another.
 */
#include "frame/dialogs/QZLoading.h"

#include "engine/content/Content.h"
#include "engine/core/Services.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/dialogs/DialogSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace QZFrame
{
namespace
{

constexpr const char* BarPath = "ProgressBar/Progress";

struct LoadingScreen
{
    DialogSource source;
    std::string logoTexture;
    Engine::Ref<Loading> loading;
};

} // namespace

void Loading::OnCreate()
{
    // The full size is kept because `SetProgress` overwrites the bar's own. For a bar 400 wide,
    // 0.5 and then 0.75 give 200 and 300, not 200 and 150.
    _srcProgressSize = At(BarPath).Size();
}

void Loading::SetLogo(const std::string& logoTexture)
{
    auto& logo = At<Engine::Image>("Logo");
    if (auto sprite = Engine::Use<Engine::Content>().Load<Engine::Sprite>("Atlas/BaseLoading/" + logoTexture))
        logo.SetSprite(std::move(sprite));
    logo.SetNativeSize();
}

void Loading::SetProgress(float progress)
{
    // `std::clamp` lets NaN through, and converting that to int below would be undefined, so it
    // counts as 0.
    progress = std::isnan(progress) ? 0 : std::clamp(progress, 0.0f, 1.0f);
    At(BarPath).SetSize({_srcProgressSize.x * progress, _srcProgressSize.y});
    // The label rounds up: 0.125 shows 13%, and any progress above 0 shows at least 1%.
    SetText("ProgressBar/LabProgress", fmt::format("{0}%", static_cast<int>(std::ceil(progress * 100))));
}

void QZLoading::Init(Engine::Object* parent, std::shared_ptr<Engine::Template> prefab, const std::string& logoTexture)
{
    LoadingScreen& screen = Engine::Use<LoadingScreen>();
    screen.source = {parent, std::move(prefab), "Prefabs/P_UILoading"};
    screen.logoTexture = logoTexture;
}

void QZLoading::Show(float progress)
{
    LoadingScreen& screen = Engine::Use<LoadingScreen>();
    if (!screen.loading)
    {
        screen.loading = screen.source.Instantiate().Add<Loading>();
        screen.loading->SetLogo(screen.logoTexture);
    }
    screen.loading->GetObject().SetActive(true);
    screen.loading->SetProgress(progress);
}

void QZLoading::Close()
{
    if (const auto& loading = Engine::Use<LoadingScreen>().loading)
        loading->GetObject().SetActive(false);
}

void QZLoading::Dispose()
{
    // The reference is emptied before the object goes, so the next `Show` sees no view. Without a
    // view, nothing happens.
    if (const auto loading = std::exchange(Engine::Use<LoadingScreen>().loading, {}))
        loading->GetObject().Destroy();
}

} // namespace QZFrame
