/*
 * Opens zip archives from a file, a stretch of a file or memory, and lists their contents under
 * size limits before anything is unpacked. The steps are attaching the archive, then `ListFiles`,
 * then `Read`. Inner steps throw; `Open` and `FromBytes` turn that into a warning and null.
 */
#include "engine/bundle/Bundle.h"

#include "engine/bundle/Unpacker.h"
#include "engine/core/Log.h"

#include <zip.h>

#include <stdexcept>
#include <utility>

namespace Engine
{

std::shared_ptr<Bundle> Bundle::Open(const BundlePlace& place)
{
    try
    {
        auto bundle = OpenUnlisted(place);
        bundle->ListFiles();
        return bundle;
    }
    catch (const std::exception& failure)
    {
        ReportRefusal(place.file, failure);
        return nullptr;
    }
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string name, std::string bytes)
{
    auto bundle = std::make_shared<Bundle>();
    bundle->Name = std::move(name);
    // Stored before attaching, because the zip source points into `_bytes` and does not copy them.
    // They must not change while the archive is open.
    bundle->_bytes = std::move(bytes);
    try
    {
        if (bundle->_bytes.empty())
            throw std::runtime_error("it is empty");
        bundle->Attach(zip_source_buffer_create(bundle->_bytes.data(), bundle->_bytes.size(), 0, nullptr));
        bundle->ListFiles();
        return bundle;
    }
    catch (const std::exception& failure)
    {
        ReportRefusal(bundle->Name, failure);
        return nullptr;
    }
}

std::shared_ptr<Bundle> Bundle::OpenUnlisted(const BundlePlace& place)
{
    // Throws when the file is missing, which `Open` reports like any other refusal.
    const auto fileSize = static_cast<int64_t>(std::filesystem::file_size(place.file));
    if (place.offset < 0 || place.offset > fileSize)
        throw std::runtime_error("it begins outside its file");
    const int64_t length = place.length.value_or(fileSize - place.offset);
    // Comparing with the remainder avoids adding two numbers that could overflow. In a file of
    // 1000 bytes with offset 200, no length gives 800, and a length of 900 is refused.
    if (length <= 0 || length > fileSize - place.offset)
        throw std::runtime_error("it is empty or ends outside its file");

    auto bundle = std::make_shared<Bundle>();
    bundle->Name = place.file.filename();
    bundle->Attach(zip_source_file_create(place.file.c_str(), place.offset, length, nullptr));
    return bundle;
}

void Bundle::Attach(zip_source* source)
{
    _archive = {source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard};
    if (_archive)
        return;
    // The archive takes over the source only when opening succeeds.
    zip_source_free(source);
    throw std::runtime_error("it is no zip archive");
}

float Bundle::ListFiles(uint64_t most)
{
    const auto count = static_cast<uint64_t>(zip_get_num_entries(_archive.get(), 0));
    if (count > MaxFiles)
        throw std::runtime_error("it has too many files");

    // `_listed` persists, so listing can go on in portions: 2500 files at 1000 a call return 0.4,
    // 0.8 and 1.
    for (const uint64_t end = std::min(count, _listed + most); _listed < end; ++_listed)
    {
        zip_stat_t entry;
        if (zip_stat_index(_archive.get(), _listed, 0, &entry) != 0 || !entry.name)
            throw std::runtime_error("its list of files is damaged");
        _totalBytes += entry.size;
        // These are the announced sizes. Checking each entry's own size as well means a huge one
        // cannot slip through by wrapping the sum.
        if (entry.size > MaxFileBytes || _totalBytes > MaxTotalBytes)
            throw std::runtime_error("it unpacks to too much");
        AddFile(entry.name);
    }
    // An empty archive gives 1 here, without dividing by zero.
    return _listed == count ? 1 : static_cast<float>(_listed) / static_cast<float>(count);
}

void Bundle::ReportRefusal(const std::string& name, const std::exception& failure)
{
    // The messages thrown above begin with "it" because they finish this sentence.
    Log::Warning("Cannot open the bundle " + name + ": " + failure.what());
}

std::string Bundle::Read(const std::string& file)
{
    // Contents unpacked ahead are moved out, so they serve one read; the next read of that file
    // unpacks it again.
    if (_unpacked && _unpackedFile == file)
        return *std::exchange(_unpacked, {});
    Unpacker unpacker(*this, file);
    unpacker.Advance();
    return unpacker.Take();
}

} // namespace Engine
