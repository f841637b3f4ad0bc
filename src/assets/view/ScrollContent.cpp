/*
 * Advances the content by speed times frame time, so the pace does not depend on the frame rate.
 */
#include "assets/view/ScrollContent.h"

#include "engine/content/Attributes.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollArea.h"

namespace QZFrame::AssetBundlesTool
{

void ScrollContent::Configure(const Engine::Attributes& attributes)
{
    speed = attributes.Float("speed", speed);
}

void ScrollContent::OnCreate()
{
    scroll = GetObject().Get<Engine::ScrollArea>();
}

void ScrollContent::OnLateUpdate()
{
    if (!scroll)
        return;
    Engine::Object& content = *scroll->Content;
    const Engine::Vec2 position = content.AnchoredPosition();
    // Content 1000 high in a view of 400 moves until y reaches 600; content that fits the view
    // stays at 0.
    if (content.Size().y - scroll->ViewPort->Size().y > position.y)
        content.SetAnchoredPosition({position.x, position.y + speed * Engine::Time::Delta()});
}

} // namespace QZFrame::AssetBundlesTool
