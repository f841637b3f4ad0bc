#pragma once

#include <filesystem>
#include <string>

/// The downloaded files. They share their folder with other private data, such as the preferences.
namespace QZFrame::AssetBundlesTool::Cache
{

/// Of the running game.
std::filesystem::path VersionFile();
std::filesystem::path DataFile();

/// Throws unless these bytes are a sound version file, whose entries would overwrite nothing but the cache.
void CheckVersionFile(const std::string& bytes);

/// Loads the data file into `Versions::Disk`, less its damaged entries, and deletes the loose files that would hide
/// an entry that is up to date. False when there is none; one that is unreadable is deleted, and gives false too.
bool OpenDisk();

/// Deletes the version files of all games, with all that they list.
void Delete();

} // namespace QZFrame::AssetBundlesTool::Cache
