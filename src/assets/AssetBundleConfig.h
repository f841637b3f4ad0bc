#pragma once

#include "frame/lang/LanguageType.h"

namespace QZFrame::AssetBundlesTool
{

/// The settings of the asset update and of the bundle loader.
struct AssetBundleConfig
{
    /// The language folder of every download. The game's entry sets it from the host's language.
    static inline LanguageType Language = LanguageType::SimpleC;
};

} // namespace QZFrame::AssetBundlesTool
