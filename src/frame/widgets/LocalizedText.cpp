/*
 * Fills a label once, at creation, from the table and key that its attributes chose.
 */
#include "frame/widgets/LocalizedText.h"

#include "engine/content/Attributes.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "frame/QZEntry.h"
#include "frame/lang/LanguageMgr.h"

namespace QZFrame
{

void LocalizedText::Configure(const Engine::Attributes& attributes)
{
    _isCommon = attributes.Has("common");
    // The two flags are equal when both attributes are given or neither is, and both cases are
    // refused.
    if (_isCommon == attributes.Has("game"))
        attributes.Refuse("common", "given, or else `game`, but not both");
    _key = attributes.Text(_isCommon ? "common" : "game");
}

void LocalizedText::OnCreate()
{
    // Without a language manager the label keeps its text.
    if (QZEntry::Lang)
        GetObject().Require<Engine::Text>().SetText(_isCommon ? QZEntry::Lang->GetCommon(_key)
                                                              : QZEntry::Lang->GetText(_key));
}

} // namespace QZFrame
