#pragma once

#include <filesystem>

namespace Testing
{

/// The root of the checkout.
std::filesystem::path SourceFolder();
/// The build folder, which holds bin/, lib/ and content/.
std::filesystem::path BuildFolder();

/// A new, empty folder that is deleted with this object.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Testing
