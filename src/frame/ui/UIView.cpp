/*
 * Finds a widget by its path and hands it the new text, sprite or click listener, looking the path
 * up afresh in each call.
 */
#include "frame/ui/UIView.h"

#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/res/ResourcesMgr.h"

namespace QZFrame
{

void UIView::SetText(std::string_view path, std::string text) const
{
    At<Engine::Text>(path).SetText(std::move(text));
}

void UIView::SetSprite(std::string_view path, std::string_view spriteName, bool nativeSize) const
{
    auto& image = At<Engine::Image>(path);
    // A name that is unknown or fails to load does not throw; the image is given a null sprite.
    image.SetSprite(QZEntry::Res->LoadRes<Engine::Sprite>(spriteName));
    if (nativeSize)
        image.SetNativeSize();
}

void UIView::AddClickListener(std::string_view path, Engine::Callback<> listener) const
{
    At<Engine::Button>(path).Clicked.Add(std::move(listener));
}

} // namespace QZFrame
