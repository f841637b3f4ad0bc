/*
 * Reads and writes whole files. The write with a callback does the work for both forms: it fills a
 * neighbouring file and renames that over the target once everything has been written.
 */
#include "engine/platform/Files.h"

#include <fstream>
#include <stdexcept>

namespace Engine
{

std::string ReadFile(const std::filesystem::path& file)
{
    std::string bytes(std::filesystem::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("Cannot read " + file.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
    WriteFile(file, [bytes](std::ostream& stream) { stream.write(bytes.data(), std::ssize(bytes)); });
}

void WriteFile(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // In the same folder, so the rename does not have to cross file systems.
    const std::filesystem::path aside = file.string() + ".new";
    try
    {
        std::ofstream stream(aside, std::ios::binary);
        write(stream);
        // Closing flushes the buffer, so the check after it also catches a failure of the last
        // bytes.
        stream.close();
        if (!stream)
            throw std::runtime_error("Cannot write " + file.string());
        std::filesystem::rename(aside, file);
    }
    catch (...)
    {
        // With an error code, remove does not throw and hide the first error.
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        throw;
    }
}

} // namespace Engine
