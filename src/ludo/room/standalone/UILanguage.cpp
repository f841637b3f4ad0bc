/*
 * Builds one entry per language by cloning a template, and stores the chosen language's name in
 * the preferences.
 */
#include "ludo/room/standalone/UILanguage.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "frame/QZEntry.h"
#include "frame/ui/UIMgr.h"

namespace Ludo
{

void UILanguage::OnCreate()
{
    Engine::Object& entry = At("LangItem");
    // The cast relies on the language values running from 0 to LanguageCount - 1 without gaps.
    for (int i = 0; i < QZFrame::LanguageCount; ++i)
        entry.Clone(&At("Group")).Add<UILanguageItem>().InitLanguage(static_cast<QZFrame::LanguageType>(i));
    // Hidden only after the cloning, so the copies are taken from the template while it is still
    // active.
    entry.SetActive(false);
    OnClick("BtnClose", [] { QZFrame::QZEntry::UI->CloseUI<UILanguage>(); });
}

void UILanguageItem::InitLanguage(QZFrame::LanguageType lan)
{
    languageType = lan;
    SetText("Text", QZFrame::ToString(languageType));
    AddEvent();
}

void UILanguageItem::AddEvent()
{
    OnClick("", &UILanguageItem::OnBtnClicked);
}

void UILanguageItem::RemoveEvent()
{
    At<Engine::Button>("").Clicked.Remove({this, &UILanguageItem::OnBtnClicked});
}

void UILanguageItem::OnBtnClicked()
{
    // The stored text is the same name that the entry shows, so a change to ToString also changes
    // what is stored.
    Engine::Preferences::SetString(LAN_PREFS_KEY, QZFrame::ToString(languageType));
}

} // namespace Ludo
