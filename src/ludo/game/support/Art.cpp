/*
 * Loads sprites and templates by name through the resource manager: a missing sprite is reported
 * by the answer, a missing template by an exception.
 */
#include "ludo/game/support/Art.h"

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/res/ResourcesMgr.h"

namespace Ludo
{

using QZFrame::QZEntry;

bool ShowSprite(Engine::Image& image, const std::string& name)
{
    const auto sprite = QZEntry::Res->LoadRes<Engine::Sprite>(name);
    // Set even when null, so that no earlier sprite stays on the image.
    image.SetSprite(sprite);
    return sprite != nullptr;
}

bool ShowNativeSprite(Engine::Image& image, const std::string& name)
{
    const bool found = ShowSprite(image, name);
    // An image without a sprite keeps its size.
    if (found)
        image.SetNativeSize();
    return found;
}

Engine::Object& Spawn(const std::string& templateName, Engine::Object& parent)
{
    const auto source = QZEntry::Res->LoadRes<Engine::Template>(templateName);
    if (!source)
        throw std::runtime_error("There is no template " + templateName);
    return source->Instantiate(&parent);
}

} // namespace Ludo
