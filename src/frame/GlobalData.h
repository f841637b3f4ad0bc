#pragma once

#include "frame/lang/LanguageType.h"

#include <string>

namespace QZFrame
{

/// Which host app the module runs in; `Local` is none.
enum class RunModeType
{
    Local,
    Jovalo,
    Qazzo
};

std::string ToString(RunModeType mode);

/// The settings of this run.
struct GlobalData
{
    static inline LanguageType LangType = LanguageType::SimpleC;
    /// Selects the game's text table, bundle files and logo.
    static inline std::string ProductName;
    static inline bool IsDontDestroyOnLoad = false;
    static inline RunModeType RunType = RunModeType::Local;

    /// The bundle data file.
    static std::string DataName() { return ProductName + "_res"; }
    /// The version file.
    static std::string FileName() { return ProductName + "_ver"; }

    /// The values with which a run begins; the language is the stored preference.
    static void Reset();
};

} // namespace QZFrame
