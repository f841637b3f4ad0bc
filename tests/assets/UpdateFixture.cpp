/*
 * Drives the game's updater against a local store and compares the resulting cache with the
 * store's files. A test calls StartUpdate and then RunToEnd, which steps frames until the listener
 * sets ready or a message box appears. RestartRun begins a new frame on the same cache, after
 * which StartUpdate is called again. The expectations read the cache from disk, taking bundles
 * from loose files or from the packed data file.
 */
#include "assets/UpdateFixture.h"

#include "assets/AssetBundleConfig.h"
#include "assets/versions/AssetBundleUtility.h"
#include "assets/versions/VDisk.h"
#include "assets/versions/Versions.h"
#include "engine/platform/Files.h"
#include "engine/web/WebClient.h"
#include "frame/FrameMsg.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/LanguageMgr.h"

#include <fstream>

namespace Testing
{
namespace
{

namespace fs = std::filesystem;
using namespace QZFrame;
using namespace QZFrame::AssetBundlesTool;

std::vector<VFile> ListedBy(const fs::path& versionFile)
{
    std::ifstream stream(versionFile, std::ios::binary);
    return Versions::Parse(stream).files;
}

// Gives an empty string when the part runs past the end of the file, so a shortened data file
// fails the comparison instead of passing with padding.
std::string ReadPart(const fs::path& file, int64_t offset, int64_t length)
{
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(length), '\0');
    stream.seekg(offset).read(bytes.data(), length);
    return stream ? bytes : std::string();
}

} // namespace

UpdateFixture::UpdateFixture(const fs::path& store) : FrameTest(BundleMode()), storeRoot(store)
{
    this->store.emplace(storeRoot);
    Listen();
    // Taken before the first update, as the state that ExpectNoHalfFiles compares with later.
    _outside = OutsideCache();
}

FrameTest::FrameOptions UpdateFixture::BundleMode()
{
    return {.game = "ludo", .attributes = R"(resLoadType="AssetBundle")"};
}

void UpdateFixture::StartUpdate(bool vfs)
{
    // Cleared before the update starts, so that an announcement from an earlier run isn't taken
    // for this one.
    ready = false;
    AssetBundleConfig::EnableVfs = vfs;
    AssetBundleConfig::SavePath = Cache().string() + "/";
    QZEntry::InitAssetBundle(store->Url(), LanguageType::Eng);
}

void UpdateFixture::RestartRun()
{
    // The store server lives on with its recorded requests, so a test takes those first if it
    // wants to see just the new run's.
    RestartFrame(BundleMode());
    Listen();
}

std::string UpdateFixture::RunToEnd(double seconds)
{
    if (!RunUntil([this] { return ready || FindActive("LabContent"); }, seconds))
        return {};
    return ready ? "ready" : TextAt("LabContent");
}

bool UpdateFixture::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The limit is counted in frames, 60 to the second: the default 120 seconds are 7200 frames,
    // however long they really take. Each round polls the web client before the step, so that the
    // frame can use what has arrived.
    for (int frame = 0; frame < seconds * 60; ++frame)
    {
        if (condition())
            return true;
        Engine::Use<Engine::WebClient>().Poll(std::chrono::milliseconds(1));
        Step();
    }
    // Asked once more, as the last step may have fulfilled it.
    return condition();
}

std::string UpdateFixture::Common(const char* key)
{
    return QZEntry::Lang->GetCommon(key);
}

void UpdateFixture::ExpectCompleteCache(bool vfs) const
{
    // Without the virtual disk this stays unloaded, so each bundle has to be a loose file.
    VDisk disk;
    if (vfs)
        EXPECT_TRUE(disk.Load(Cache() / "ludo_res"));
    for (const std::string& name : BundleNames())
    {
        const std::string expected = Engine::ReadFile(Store(storeRoot) / name);
        std::string cached;
        // A loose file comes before a packed copy. With neither, the bytes stay empty and differ
        // from the store's.
        if (exists(Cache() / name))
            cached = Engine::ReadFile(Cache() / name);
        else if (const VFile* packed = disk.GetFile(name))
            cached = ReadPart(disk.Name, packed->Offset, packed->Len);
        EXPECT_TRUE(cached == expected) << name << " is not as in the store";
    }
}

void UpdateFixture::ExpectNoHalfFiles() const
{
    // With the error code a missing cache folder counts as empty instead of throwing.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(Cache(), ignored))
    {
        const std::string name = entry.path().filename();
        // Version files are left out, as are names unknown to the store, such as temporary files
        // named by a hash.
        if (!entry.is_regular_file() || name.ends_with("_ver") || !exists(Store(storeRoot) / name))
            continue;
        // An updated data file may be laid out differently from the store's, so its entries are
        // checked against their own hashes rather than the whole file against the store.
        if (name.ends_with("_res"))
        {
            VDisk disk;
            ASSERT_NO_THROW(disk.Load(entry.path())) << name;
            for (const VFile& packed : disk.files)
                EXPECT_EQ(AssetBundleUtility::GetCRC32Hash(ReadPart(entry.path(), packed.Offset, packed.Len)),
                          packed.Hash)
                    << packed.Name << " in " << name;
        }
        else
            EXPECT_TRUE(Engine::ReadFile(entry.path()) == Engine::ReadFile(Store(storeRoot) / name))
                << name << " is half written";
    }
    // This compares the set of paths, not the contents of the files.
    EXPECT_EQ(OutsideCache(), _outside);
}

std::vector<std::string> UpdateFixture::BundleNames() const
{
    std::vector<std::string> names;
    for (const VFile& entry : ListedBy(Store(storeRoot) / "ludo_ver"))
        names.push_back(entry.Name);
    // The data file comes first in the list and is not a bundle.
    names.erase(names.begin());
    return names;
}

void UpdateFixture::Listen()
{
    EventMgr::On(FrameMsg::FrameInitComplete, [this] { ready = true; });
}

std::set<fs::path> UpdateFixture::OutsideCache() const
{
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path()))
        if (const fs::path path = entry.path(); !path.native().starts_with(Cache().native()))
            paths.insert(path);
    return paths;
}

} // namespace Testing
