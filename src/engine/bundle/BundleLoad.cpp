/*
 * Spreads the opening of a bundle, and the unpacking of one file in it, over many short calls of
 * `Advance`, while `Finish` does the rest in one go. A bundle that is refused is reported and ends
 * as null. The bytes of an unpacked file are lent to the bundle just for the `Load` that turns
 * them into an asset.
 */
#include "engine/bundle/BundleLoad.h"

#include "engine/bundle/Unpacker.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Each takes a millisecond or two.
constexpr uint64_t FilesPerSlice = 512;
constexpr uint64_t BytesPerSlice = 512 << 10;

} // namespace

bool BundleLoad::Advance()
{
    if (_progress == 1)
        return true;
    try
    {
        if (!_bundle)
            _bundle = Bundle::OpenUnlisted(_place);
        _progress = _bundle->ListFiles(FilesPerSlice);
    }
    catch (const std::exception& failure)
    {
        Bundle::ReportRefusal(_place.file, failure);
        _bundle.reset();
        // A failure counts as done, or `Finish` would loop for ever over a bundle that cannot
        // open.
        _progress = 1;
    }
    return _progress == 1;
}

std::shared_ptr<Bundle> BundleLoad::Finish()
{
    while (!Advance())
        continue;
    return _bundle;
}

BundleAssetLoad::BundleAssetLoad(std::shared_ptr<Bundle> bundle, std::string file)
    : _bundle(std::move(bundle)), _file(std::move(file))
{
    if (std::ranges::count(_bundle->Files(), _file) > 0)
        _unpacker = std::make_unique<Bundle::Unpacker>(*_bundle, _file);
}

BundleAssetLoad::~BundleAssetLoad() = default;

bool BundleAssetLoad::Advance()
{
    return !_unpacker || _unpacker->Advance(BytesPerSlice);
}

float BundleAssetLoad::Progress() const
{
    return _unpacker ? _unpacker->Progress() : 1;
}

std::shared_ptr<Asset> BundleAssetLoad::Finish()
{
    if (const auto unpacker = std::move(_unpacker))
    {
        // One call is enough, as the default limit covers the largest file that the unpacker
        // accepts.
        unpacker->Advance();
        _bundle->_unpacked = unpacker->Take();
        _bundle->_unpackedFile = _file;
    }
    auto asset = _bundle->Load(_file);
    _bundle->_unpacked.reset();
    return asset;
}

} // namespace Engine
