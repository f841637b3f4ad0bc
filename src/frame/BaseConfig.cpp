/*
 * Reads the frame's settings from a JSON text asset on top of the struct's defaults, so a value
 * the asset leaves out keeps its default.
 */
#include "frame/BaseConfig.h"

#include "engine/content/Content.h"
#include "engine/core/Services.h"

#include <nlohmann/json.hpp>

namespace QZFrame::Data
{

std::optional<BaseConfig> BaseConfig::Load()
{
    const auto asset = Engine::Use<Engine::Content>().Load<Engine::TextAsset>(Path);
    if (!asset)
        return std::nullopt;

    BaseConfig config;
    // With no `/Panels/RemainTime` in the text, `value` hands back the 60 passed in.
    config.Panels.RemainTime =
        nlohmann::json::parse(asset->Text).value("/Panels/RemainTime"_json_pointer, config.Panels.RemainTime);
    return config;
}

} // namespace QZFrame::Data
