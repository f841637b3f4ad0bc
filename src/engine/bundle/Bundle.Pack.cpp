/*
 * Writes a map of files into a zip archive in memory and returns its bytes. The map's sorted
 * order, the fixed date and the fixed compression settings keep the output the same for the same
 * input. Any failing step throws, and the owning pointers release what was built.
 */
#include "engine/bundle/Bundle.h"

#include <zip.h>

#include <stdexcept>

namespace Engine
{
namespace
{

/// 1 January 1980, the earliest that an archive can tell. Every file gets it.
constexpr zip_uint16_t FixedDate = (1 << 5) | 1;
constexpr zip_uint32_t DeflateLevel = 6;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("Cannot pack a bundle");
}

void Add(zip_t* archive, const std::string& name, const std::string& bytes)
{
    // The source points into `bytes` without copying, so the caller's map must stay unchanged
    // until `zip_close` has read it.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A successful add hands the source to the archive; only after a failure is it still ours to
    // free.
    if (index < 0)
        zip_source_free(source);
    Require(index >= 0);

    // PNG data is already deflated, so it is stored as it is.
    const bool isCompressed = name.ends_with(".png");
    Require(zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, DeflateLevel) == 0);
    Require(zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0);
}

std::string ReadAll(zip_source_t* source)
{
    zip_stat_t written;
    Require(zip_source_stat(source, &written) == 0 && zip_source_open(source) == 0);
    std::string bytes(written.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    // Also catches a read error, which gives -1.
    Require(count == std::ssize(bytes));
    return bytes;
}

} // namespace

std::string Bundle::Pack(const std::map<std::string, std::string>& files)
{
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Require(memory && !files.empty());
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Require(archive != nullptr);
    // Closing the archive drops its reference; this second one keeps the written bytes alive for
    // `ReadAll`.
    zip_source_keep(memory.get()); // The archive has taken one reference.

    for (const auto& [name, bytes] : files)
        Add(archive.get(), name, bytes);
    Require(zip_close(archive.get()) == 0);
    // A successful `zip_close` has freed the archive, so `zip_discard` must not run on it. After a
    // failure it still must.
    std::ignore = archive.release();
    return ReadAll(memory.get());
}

} // namespace Engine
