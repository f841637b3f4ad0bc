#include "assets/StoreServer.h"
#include "assets/versions/VFile.h"
#include "assets/versions/Versions.h"
#include "engine/platform/Files.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Testing
{
namespace
{

namespace fs = std::filesystem;
using namespace QZFrame::AssetBundlesTool;

/// Nothing listens there, so the game never gets past its connection.
constexpr uint16_t ClosedPort = 1;

const fs::path& Store()
{
    static const fs::path store = BuildFolder() / "bundles";
    return store;
}

/// What an update from an empty cache fetches: the bundles, or with the virtual disk only the data file.
std::vector<std::string> Fetched(bool vfs)
{
    std::ifstream stream(Store() / "Eng/ludo_ver", std::ios::binary);
    std::vector<std::string> names;
    for (const VFile& entry : Versions::Parse(stream).files)
        names.push_back(entry.Name);
    if (vfs)
        names.resize(1);
    else
        names.erase(names.begin());
    return names;
}

int64_t SizeOf(const std::vector<std::string>& names)
{
    int64_t size = 0;
    for (const std::string& name : names)
        size += static_cast<int64_t>(file_size(Store() / "Eng" / name));
    return size;
}

/// How many of the files are in place with the store's bytes. Any other file under their names fails the test.
size_t CountWhole(const fs::path& cache, const std::vector<std::string>& names)
{
    size_t whole = 0;
    for (const std::string& name : names)
        if (exists(cache / name))
        {
            const bool isSame = Engine::ReadFile(cache / name) == Engine::ReadFile(Store() / "Eng" / name);
            EXPECT_TRUE(isSame) << name << " is half written";
            whole += isSame ? 1 : 0;
        }
    return whole;
}

/// The bytes in the cache, in final and temporary files, less the version file.
int64_t CachedBytes(const fs::path& cache)
{
    int64_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(cache))
        if (entry.is_regular_file() && !entry.path().native().ends_with("_ver"))
            bytes += static_cast<int64_t>(entry.file_size());
    return bytes;
}

/// The parameter turns the virtual disk on.
class Killed : public testing::TestWithParam<bool>
{
protected:
    std::vector<std::string> Options(StoreServer& store)
    {
        return {"ludo",       "--entry", store.EntryUrl(ClosedPort),
                "--assets",   "bundles", "--data-dir",
                cache.Path(), "--set",   GetParam() ? "EnableVfs=true" : "EnableVfs=false"};
    }

    TempFolder cache;
};

TEST_P(Killed, AtAnyPointTheNextStartCompletesAndResumesThePartialFiles)
{
    const std::vector<std::string> names = Fetched(GetParam());
    const int64_t total = SizeOf(names);
    const auto versionFile = static_cast<int64_t>(file_size(Store() / "Eng/ludo_ver"));
    int64_t sent = 0;
    bool resumed = false;
    for (const double share : {0.0, 0.0001, 0.05, 0.3, 0.6, 0.9})
    {
        SCOPED_TRACE(share);
        StoreServer store(Store());
        const int64_t budget = std::max<int64_t>(0, static_cast<int64_t>(total * share) - sent);
        store.LimitBytes(budget);
        {
            Driver game(Options(store));
            bool asked = false;
            // Killed once it has written all that it was let have.
            const int64_t expected = CachedBytes(cache.Path()) + budget - versionFile;
            ASSERT_TRUE(game.StepUntil([&] {
                asked |= !store.TakeRequests().empty();
                return asked && store.BytesSent() >= budget && CachedBytes(cache.Path()) >= expected;
            }));
        } // Killed here.
        sent += store.BytesSent();
        CountWhole(cache.Path(), names);
    }

    StoreServer store(Store());
    Driver game(Options(store));
    EXPECT_TRUE(game.StepUntil([&] { return CountWhole(cache.Path(), names) == names.size(); }));
    for (const StoreServer::Request& request : store.TakeRequests())
        resumed |= !request.range.empty() && request.range != "bytes=0-";
    sent += store.BytesSent();
    EXPECT_TRUE(resumed);
    // Nothing that was written is fetched again, beyond the version file of each start.
    EXPECT_LT(sent, total + 10 * versionFile);
}

INSTANTIATE_TEST_SUITE_P(VirtualDisk, Killed, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace Testing
