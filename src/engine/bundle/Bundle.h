#pragma once

#include "engine/content/ContentPack.h"

#include <cstdint>
#include <optional>

struct zip;
struct zip_source;

namespace Engine
{

/// Where a bundle lies: a whole file, or a stretch of one.
struct BundlePlace
{
    std::filesystem::path file;
    int64_t offset = 0;
    /// None is up to the end of the file.
    std::optional<int64_t> length;
};

/// A zip archive of content files. It holds data only, and nothing of it is ever unpacked to the disk.
/// Its templates find their pictures through `Content`, so mount it, and the bundles that it draws on, before use.
class Bundle final : public Asset, public ContentPack
{
public:
    /// An archive that announces more than this is refused: a small one can unpack to gigabytes.
    static constexpr uint64_t MaxFiles = 20'000;
    static constexpr uint64_t MaxFileBytes = uint64_t{64} << 20;
    static constexpr uint64_t MaxTotalBytes = uint64_t{512} << 20;

    /// Null, after a warning in the log, when it is missing, damaged or too large. The file stays open, so it may be
    /// replaced meanwhile.
    static std::shared_ptr<Bundle> Open(const BundlePlace& place);
    static std::shared_ptr<Bundle> FromBytes(std::string name, std::string bytes);

    /// The archive of these names and contents. The same files always give the same bytes.
    static std::string Pack(const std::map<std::string, std::string>& files);

private:
    friend class BundleAssetLoad;
    friend class BundleLoad;
    class Unpacker;

    /// Both throw. The files are known once `ListFiles` has given 1, which is the share of them listed so far.
    static std::shared_ptr<Bundle> OpenUnlisted(const BundlePlace& place);
    float ListFiles(uint64_t most = MaxFiles);
    void Attach(zip_source* source);
    static void ReportRefusal(const std::string& name, const std::exception& failure);

    std::string Read(const std::string& file) override;

    /// The archive itself, when it came without a file.
    std::string _bytes;
    std::unique_ptr<zip, void (*)(zip*)> _archive{nullptr, nullptr};
    uint64_t _listed = 0;
    uint64_t _totalBytes = 0;
    /// What a `BundleAssetLoad` has unpacked for the next `Read`.
    std::optional<std::string> _unpacked;
    std::string _unpackedFile;
};

} // namespace Engine
