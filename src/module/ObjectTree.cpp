/*
 * Turns the scene's object tree into a flat JSON list in drawing order. Collect walks down from
 * each root, passing along the path and the layer, and files the description of each matching
 * object under its layer. DescribeObjects then joins the layers from the lowest up.
 */
#include "module/ObjectTree.h"

#include "engine/render/Camera.h"
#include "engine/render/Sphere.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Module
{
namespace
{

using namespace Engine;
using Json = nlohmann::json;

bool PathEndsIn(std::string_view path, std::string_view end)
{
    // The character before the match must be a slash: "A/BtnYes" ends in "BtnYes", but "MyBtnYes"
    // does not. Equality is tested first, as a match of full length has no character before it.
    return end.empty() || path == end || (path.ends_with(end) && path[path.size() - end.size() - 1] == '/');
}

std::shared_ptr<Sprite> SpriteOf(const Object& object)
{
    // The first component found decides, even if its sprite is null.
    if (const auto* image = object.Get<Image>())
        return image->GetSprite();
    if (const auto* sprite = object.Get<WorldSprite>())
        return sprite->GetSprite();
    const auto* sphere = object.Get<Sphere>();
    return sphere ? sphere->GetTexture() : nullptr;
}

Json Describe(const Object& object, const std::string& path, const Camera* camera)
{
    const Vec2 world = object.WorldPosition();
    const Rect pixels = (Camera::ViewOf(camera) * object.LocalToWorld()).Bounds(object.LocalRect());
    Json entry{{"path", path}, {"world", {world.x, world.y}}, {"centre", {pixels.Center().x, pixels.Center().y}}};
    // An object without size still gets its centre, but no "rect", which holds left, top, width
    // and height in pixels.
    if (object.Size() != Vec2(0))
        entry["rect"] = {pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y};
    if (const auto* text = object.Get<Text>())
        entry["text"] = text->GetText();
    if (const auto sprite = SpriteOf(object))
        entry["sprite"] = sprite->Name;
    return entry;
}

/// Descriptions by the order of their canvas. The world lies just beneath the canvases of order 0.
using Layers = std::map<double, std::vector<Json>>;
// A value between the whole orders -1 and 0, so it sorts where the world belongs.
constexpr double WorldLayer = -0.5;

void Collect(const Object& object, const std::string& path, double layer, std::string_view pathEnd, Layers& layers)
{
    // Leaves out the whole subtree, active children included.
    if (!object.IsActive())
        return;
    // Only the outermost canvas sets the layer; one nested within it keeps that order.
    if (const auto* canvas = object.Get<Overlay>(); canvas && layer == WorldLayer)
        layer = canvas->Order;
    if (PathEndsIn(path, pathEnd))
        layers[layer].push_back(Describe(object, path, layer == WorldLayer ? Camera::OfWorld() : Camera::Main()));
    for (const Object& child : object.Children())
        Collect(child, path + '/' + child.Name(), layer, pathEnd, layers);
}

size_t Count(const Object& object)
{
    size_t count = 1;
    for (const Object& child : object.Children())
        count += Count(child);
    return count;
}

} // namespace

Json DescribeObjects(std::string_view pathEnd)
{
    // Rectangles are read below, so pending layout has to be settled first.
    Use<World>().ResolveLayout();
    Layers layers;
    for (const Object& root : Use<World>().Roots())
        Collect(root, root.Name(), WorldLayer, pathEnd, layers);

    Json objects = Json::array();
    for (auto& [order, entries] : layers)
        std::ranges::move(entries, std::back_inserter(objects));
    return objects;
}

size_t CountObjects()
{
    size_t count = 0;
    for (const Object& root : Use<World>().Roots())
        count += Count(root);
    return count;
}

} // namespace Module
