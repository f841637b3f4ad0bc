/*
 * Keeps the enabled cameras in one shared list, picks the main or the world camera from it, and
 * builds the transform from world to screen. Enabling, disabling and resizing emit the shared
 * signal; configuring does not.
 */
#include "engine/render/Camera.h"

#include "engine/content/Attributes.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"

namespace Engine
{
namespace
{

struct Cameras
{
    std::vector<Camera*> running;
    Signal<> changed;
};

} // namespace

Camera* Camera::Main()
{
    const auto& running = Use<Cameras>().running;
    // The list is in order of enabling, so of several main cameras the one enabled first wins.
    const auto found = std::ranges::find(running, true, &Camera::_isMain);
    return found != running.end() ? *found : nullptr;
}

Camera* Camera::OfWorld()
{
    const auto& running = Use<Cameras>().running;
    const auto found = std::ranges::find(running, false, &Camera::_isMain);
    return found != running.end() ? *found : Main();
}

Affine Camera::ViewOf(const Camera* camera)
{
    const Vec2 screen = Use<Platform>().ScreenSize;
    // A screen 720 pixels high and a size of 5 give 720 / 10 = 72 pixels per unit.
    const float scale = screen.y / (2 * (camera ? camera->_size : DefaultSize));
    const Vec2 centre = camera ? camera->GetObject().WorldPosition() : Vec2(0);
    return {{scale, 0}, {0, scale}, screen / 2.0f - centre * scale};
}

Signal<>& Camera::Changed()
{
    return Use<Cameras>().changed;
}

void Camera::SetSize(float size)
{
    // `ViewOf` divides by the size, so such a value is ignored and the old one stays.
    if (size <= 0)
        return;
    _size = size;
    Changed().Emit();
}

void Camera::Configure(const Attributes& attributes)
{
    _isMain = attributes.Flag("main");
    _size = attributes.Float("size", _size);
    if (_size <= 0)
        attributes.Refuse("size", "above 0");
    _background = attributes.Colour("background", _background);
}

void Camera::OnEnable()
{
    Use<Cameras>().running.push_back(this);
    Changed().Emit();
}

void Camera::OnDisable()
{
    std::erase(Use<Cameras>().running, this);
    Changed().Emit();
}

} // namespace Engine
