/*
 * Keeps the UI root matched to the main camera's view. Fit runs on creation, on resize and camera
 * signals and in each late update, and does its work only when the view differs from the last one
 * fitted.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Attributes.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include <utility>

namespace Engine
{

float Canvas::ScaleFactor() const
{
    const Vec2 ratio = Use<Platform>().ScreenSize / _reference;
    // The smaller ratio keeps the reference whole: 1500 by 1334 pixels over 750 by 1334 gives 2
    // and 1, so the factor is 1.
    return std::min(ratio.x, ratio.y);
}

void Canvas::Configure(const Attributes& attributes)
{
    Order = attributes.Int("order");
    _reference = attributes.Vector("reference", _reference);
    if (_reference.x <= 0 || _reference.y <= 0)
        attributes.Refuse("reference", "above 0");
}

void Canvas::OnCreate()
{
    Use<Platform>().Resized.Add(this, &Canvas::Fit);
    Camera::Changed().Add(this, &Canvas::Fit);
    Fit();
}

void Canvas::Fit()
{
    const Affine view = Camera::ViewOf(Camera::Main());
    Object& object = GetObject();
    if (object.IsDoomed() || std::exchange(_fittedView, view) == view)
        return;
    const Vec2 screen = Use<Platform>().ScreenSize;
    object.SetSize(screen / ScaleFactor());
    // Dividing by the view's scale cancels the camera's zoom.
    object.SetWorldScale(Vec2(ScaleFactor() / view.x.x));
    object.SetWorldPosition(view.Inverse().Point(screen * object.Pivot()));
}

} // namespace Engine
