/*
 * Shows a passing message: Show parks the text in a static before it asks for the screen, and
 * OnStart reads it back and starts the closing timer.
 */
#include "ludo/game/screens/UIToast.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"

namespace Ludo
{

using QZFrame::QZEntry;

void UIToast::Show(const std::string& content)
{
    tipContent = content;
    QZEntry::UI->OpenUI<UIToast>();
}

void UIToast::OnCreate()
{
    _text = At<Engine::Text>("Widget/Text");
}

void UIToast::OnStart()
{
    _text->SetText(tipContent);
    Engine::Tween::After(*this, DURATION_TIME, [] { QZEntry::UI->CloseUI<UIToast>(); });
}

} // namespace Ludo
