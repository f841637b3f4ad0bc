#include "engine/content/Asset.h"

#include "engine/content/Template.h"

namespace Engine
{

std::shared_ptr<Asset> DecodeAsset(const std::string& file, std::string bytes)
{
    if (file.ends_with(".xml"))
        return Template::Parse(bytes, file);
    if (file.ends_with(".json") || file.ends_with(".txt") || file.ends_with(".bytes"))
    {
        auto asset = std::make_shared<TextAsset>();
        asset->Text = std::move(bytes);
        return asset;
    }
    return nullptr;
}

} // namespace Engine
