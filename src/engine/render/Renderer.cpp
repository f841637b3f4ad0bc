/*
 * Builds a frame in two steps. Gathering resolves the layout, then goes through the draw order and
 * lets each object's visuals fill the draw list; submitting clears the device and sends that list.
 * List and background are kept, so the same frame can be submitted again without gathering.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"
#include "engine/scene/World.h"

namespace Engine
{

void Renderer::Draw(GraphicsDevice& device)
{
    Gather();
    Submit(device);
    Sprite::ForgetIdlePixels();
}

void Renderer::Submit(GraphicsDevice& device) const
{
    device.Clear(ToPixel(_background.WithAlpha(1)));
    _list.Submit(device);
}

size_t Renderer::TextureBytes()
{
    return Use<Atlas>().TextureBytes();
}

void Renderer::Gather()
{
    Use<World>().ResolveLayout();
    const Camera* main = Camera::Main();
    const Camera* world = Camera::OfWorld();
    const Affine mainView = Camera::ViewOf(main);
    const Affine worldView = Camera::ViewOf(world);
    // Without a world camera the background is black, even if there is a main one.
    _background = world ? (main ? main : world)->Background() : Color{0, 0, 0};

    _list.Reset(Use<Platform>().ScreenSize);
    for (const DrawOrder::Entry& entry : _order.Collect())
    {
        // Every entry starts from its camera's view with clip depth 0 and the default tint, so
        // nothing carries over from the entry before.
        _list.Restore({.worldToScreen = entry.isOverlay ? mainView : worldView});
        DrawObject(*entry.object, entry.isOverlay);
    }
}

void Renderer::DrawObject(Object& object, bool withChildren)
{
    // One vector serves all levels of the recursion: drawing a child refills it, so it must not be
    // read after the children.
    _visuals.clear();
    for (Component& component : object.Components())
        if (auto* visual = dynamic_cast<Visual*>(&component); visual && visual->IsRunning())
            _visuals.push_back(visual);

    const DrawList::Inherited inherited = _list.Save();
    if (!_visuals.empty())
        _list.SetLocalToWorld(object.LocalToWorld());
    // All visuals prepare before the first one draws, so a tint or clip set here holds for the
    // whole object and its children.
    for (Visual* visual : _visuals)
        Guard([&] { visual->Prepare(_list); });

    if (!_list.IsInvisible())
    {
        for (Visual* visual : _visuals)
            Guard([&] { visual->Draw(_list); });
        for (size_t i = 0; withChildren && i < object.ChildCount(); ++i)
            if (Object& child = object.Child(i); child.IsActive())
                DrawObject(child, true);
    }
    _list.Restore(inherited);
}

} // namespace Engine
