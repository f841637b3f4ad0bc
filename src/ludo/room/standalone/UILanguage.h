#pragma once

#include "frame/lang/LanguageType.h"
#include "frame/ui/UIBase.h"

namespace Ludo
{

/// Lists the languages. The choice is only stored: no text changes.
class UILanguage : public QZFrame::UIBase
{
protected:
    void OnCreate() override;
};

class UILanguageItem : public QZFrame::UIView
{
public:
    static constexpr const char* LAN_PREFS_KEY = "local_language";

    void InitLanguage(QZFrame::LanguageType lan);
    void AddEvent();
    void RemoveEvent();

    QZFrame::LanguageType languageType{};

private:
    void OnBtnClicked();
};

} // namespace Ludo
