#pragma once

#include <memory>
#include <string>

namespace Engine
{

/// Something loaded from content. Assets are shared and never change.
class Asset
{
public:
    virtual ~Asset() = default;

    /// The file's name without folder and extension.
    std::string Name;
};

/// A .json, .txt, .bytes or .asset file, as it is.
struct TextAsset : Asset
{
    std::string Text;
};

/// Makes an asset of a file's bytes, by its extension. Null for a kind of file that is no asset; throws, naming the
/// file, when the bytes are malformed.
std::shared_ptr<Asset> DecodeAsset(const std::string& file, std::string bytes);

} // namespace Engine
