/*
 * Gives the folders that the build compiled in, and makes temporary folders that last as long as
 * their object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <system_error>

namespace Testing
{

std::filesystem::path SourceFolder()
{
    return QZ_SOURCE_DIR;
}

std::filesystem::path BuildFolder()
{
    return QZ_BINARY_DIR;
}

TempFolder::TempFolder()
{
    // `mkdtemp` overwrites the X's in place, so it needs this writable copy.
    std::string pattern = std::filesystem::temp_directory_path() / "qzgames-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    _path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Testing
