/*
 * Chooses a decoder by how the file name ends; case matters, so "A.PNG" is no asset. The bytes are
 * moved on to what keeps them, while a template is parsed from a view of them.
 */
#include "engine/content/Asset.h"

#include "engine/audio/Sound.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace Engine
{

std::shared_ptr<Asset> DecodeAsset(const std::string& file, std::string bytes)
{
    if (file.ends_with(".xml") || file.ends_with(".vexa"))
        return Template::Parse(bytes, file);
    if (file.ends_with(".json") || file.ends_with(".txt") || file.ends_with(".bytes") || file.ends_with(".asset"))
    {
        auto asset = std::make_shared<TextAsset>();
        asset->Text = std::move(bytes);
        return asset;
    }
    if (file.ends_with(".png"))
        return Sprite::FromFile(file, std::move(bytes));
    if (file.ends_with(".wav"))
        return std::make_shared<Sound>(file, std::move(bytes));
    return nullptr;
}

} // namespace Engine
