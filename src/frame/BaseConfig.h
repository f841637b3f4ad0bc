#pragma once

#include <optional>

namespace QZFrame::Data
{

struct PanelConfig
{
    int RemainTime = 60;
};

struct BaseConfig
{
    static constexpr const char* Path = "Config/BaseConfig";

    /// Nothing when the asset is missing; throws when it is malformed.
    static std::optional<BaseConfig> Load();

    PanelConfig Panels;
};

} // namespace QZFrame::Data
