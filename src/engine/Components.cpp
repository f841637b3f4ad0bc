/*
 * Fills the shared component registry with the engine's physics, drawing, interface and animation
 * components, each under the name that templates use for it. The registry is a service, so the
 * entries remain after the call.
 */
#include "engine/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sphere.h"
#include "engine/render/WorldSprite.h"
#include "engine/text/Text.h"
#include "engine/tween/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine
{

void RegisterComponents()
{
    ComponentRegistry& registry = Use<ComponentRegistry>();
    // The string, not the C++ type, is what a template refers to. Renaming a class is harmless to
    // templates while its string stays; changing a string breaks each template that uses the old
    // one. A new component of this kind needs its header above and a line here.
    registry.Add<Animation>("Animation");
    registry.Add<Body>("Body");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
    registry.Add<EdgeCollider>("EdgeCollider");
    registry.Add<PolygonCollider>("PolygonCollider");

    registry.Add<Camera>("Camera");
    registry.Add<Sphere>("Sphere");
    registry.Add<WorldSprite>("WorldSprite");

    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<Column>("Column");
    registry.Add<Grid>("Grid");
    registry.Add<Group>("Group");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<LogViewer>("LogViewer");
    registry.Add<Mask>("Mask");
    registry.Add<Row>("Row");
    registry.Add<ScrollArea>("ScrollArea");
    registry.Add<ScrollBar>("ScrollBar");
    registry.Add<SizeFitter>("SizeFitter");
    registry.Add<Slider>("Slider");
    registry.Add<Toggle>("Toggle");
    registry.Add<Text>("Text");
}

} // namespace Engine
