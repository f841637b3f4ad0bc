/*
 * Gives the run's static settings their starting values, taking the language from the stored
 * preferences.
 */
#include "frame/GlobalData.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "frame/util/EnumName.h"

namespace QZFrame
{

std::string ToString(RunModeType mode)
{
    return EnumName(mode);
}

void GlobalData::Reset()
{
    const int stored = Engine::Preferences::GetInt("LocalLanguage", -1);
    // The -1 read when nothing is stored fails the range check just as an index of `LanguageCount`
    // or more does, and both give `SimpleC`.
    LangType = stored >= 0 && stored < LanguageCount ? static_cast<LanguageType>(stored) : LanguageType::SimpleC;
    ProductName = Engine::Platform::ProductName;
    IsDontDestroyOnLoad = false;
    RunType = RunModeType::Local;
}

} // namespace QZFrame
