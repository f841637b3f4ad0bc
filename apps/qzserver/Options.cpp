#include "qzserver/Options.h"

namespace QZServer
{

std::filesystem::path InstallFolder()
{
    std::error_code unknown; // Leaves the path empty, which means the working folder.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().parent_path();
}

} // namespace QZServer
