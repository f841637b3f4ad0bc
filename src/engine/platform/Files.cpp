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
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path aside = file.string() + ".new";
    std::ofstream stream(aside, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream)
        throw std::runtime_error("Cannot write " + file.string());
    std::filesystem::rename(aside, file);
}

} // namespace Engine
