/*
 * Runs whole updates over loopback HTTP and checks what was fetched, what lies in the cache and
 * what the game then shows. Most tests fill an empty cache, change something in the cache or the
 * store, discard the recorded requests and update again, so that the requests taken afterwards
 * belong to the second run. The width of one picture shows whether the new bytes reach the game.
 * Repack adds a private copy of the content that can be changed and packed anew, and the last test
 * runs the packer by itself.
 */
#include "assets/UpdateFixture.h"
#include "assets/update/Updater.h"
#include "assets/versions/AssetBundleUtility.h"
#include "assets/versions/VDisk.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "frame/res/ResourcesMgr.h"
#include "support/ChildProcess.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Testing
{
namespace
{

namespace fs = std::filesystem;
using testing::ElementsAre;
namespace AssetBundlesTool = QZFrame::AssetBundlesTool;
using testing::UnorderedElementsAre;

constexpr const char* Picture = "T_Hud_Bubble";
constexpr const char* PictureBundle = "ludo_textures_hud.dat";

// Gives 0 when the picture doesn't load, so a failed load shows up as a wrong width.
int PictureWidth()
{
    const auto sprite = QZFrame::QZEntry::Res->LoadRes<Engine::Sprite>(Picture);
    return sprite ? sprite->PixelWidth() : 0;
}

/// Changes one byte in place.
void Damage(const fs::path& file, int64_t offset)
{
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    char byte = 0;
    stream.seekg(offset).get(byte);
    stream.seekp(offset).put(static_cast<char>(byte ^ 0x5A));
}

/// The parameter turns the virtual disk on.
class Update : public UpdateFixture, public testing::WithParamInterface<bool>
{
protected:
    explicit Update(const fs::path& store = BuildFolder() / "bundles") : UpdateFixture(store) {}

    std::string UpdateAgain()
    {
        // The cache is kept, so this update meets whatever the test has left there.
        RestartRun();
        StartUpdate(GetParam());
        return RunToEnd();
    }
};

TEST_P(Update, FillsAnEmptyCacheAndThenFetchesOnlyTheVersionFile)
{
    StartUpdate(GetParam());
    ASSERT_EQ(RunToEnd(), "ready");
    ExpectCompleteCache(GetParam());
    EXPECT_EQ(exists(Cache() / "ludo_res"), GetParam());
    EXPECT_EQ(PictureWidth(), 144);
    // The version file is asked for whole. The others are asked for from byte 0 with a range, as
    // an empty cache has no partial file to resume.
    for (const StoreServer::Request& request : store->TakeRequests())
        EXPECT_EQ(request.range, request.file == "ludo_ver" ? "" : "bytes=0-") << request.file;

    ASSERT_EQ(UpdateAgain(), "ready");
    EXPECT_THAT(store->TakeFiles(), ElementsAre("ludo_ver"));
    EXPECT_EQ(PictureWidth(), 144);
    ExpectNoHalfFiles();
}

TEST_P(Update, FindsSameLengthDamageAndFetchesThatBundleAlone)
{
    StartUpdate(GetParam());
    ASSERT_EQ(RunToEnd(), "ready");
    if (GetParam())
    {
        QZFrame::AssetBundlesTool::VDisk disk;
        ASSERT_TRUE(disk.Load(Cache() / "ludo_res"));
        // The entry's offset is added so that byte 100 of the same bundle is hit, packed or loose.
        // The length stays the same, so the damage can be found by hash alone.
        Damage(disk.Name, disk.GetFile(PictureBundle)->Offset + 100);
    }
    else
        Damage(Cache() / PictureBundle, 100);
    store->TakeRequests();

    ASSERT_EQ(UpdateAgain(), "ready");
    EXPECT_THAT(store->TakeFiles(), ElementsAre("ludo_ver", PictureBundle));
    ExpectCompleteCache(GetParam());
    ExpectNoHalfFiles();
    EXPECT_EQ(PictureWidth(), 144);
}

TEST_P(Update, AFileWhoseWholeBytesWaitInItsTemporaryFileIsMovedInWithoutARequest)
{
    StartUpdate(GetParam());
    ASSERT_EQ(RunToEnd(), "ready");
    // With the virtual disk the unit of download is the data file, otherwise the single bundle.
    const std::string name = GetParam() ? "ludo_res" : PictureBundle;
    const std::string hash = AssetBundlesTool::AssetBundleUtility::GetFileCRC32Hash(Cache() / name);
    // A temporary file bears the CRC of its finished contents as its name. Renaming the file to it
    // leaves the cache as if the run had ended after the last byte but before the move.
    fs::rename(Cache() / name, Cache() / hash);
    store->TakeRequests();

    ASSERT_EQ(UpdateAgain(), "ready");
    EXPECT_THAT(store->TakeFiles(), ElementsAre("ludo_ver"));
    EXPECT_FALSE(exists(Cache() / hash));
    ExpectCompleteCache(GetParam());
}

TEST_P(Update, ClearingDeletesWhatWasDownloadedAndNothingElse)
{
    StartUpdate(GetParam());
    ASSERT_EQ(RunToEnd(), "ready");
    Engine::WriteFile(Cache() / "preferences.json", "{}");
    Engine::WriteFile(Cache() / "notes.txt", "the host's");
    // This has the form of a temporary file's name, but it was not downloaded here and has to
    // stay.
    Engine::WriteFile(Cache() / "0badf00d", "partial");

    Engine::Object& updater = Engine::Object::Create("AssetBundleUpdater");
    updater.Add<AssetBundlesTool::NetworkMonitor>();
    updater.Add<AssetBundlesTool::Downloader>();
    // Clearing is called directly on an updater made by the test, without starting another update.
    updater.Add<AssetBundlesTool::Updater>().OnClear();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Cache()))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, UnorderedElementsAre("preferences.json", "notes.txt", "0badf00d"));
}

// Runs each test of the suite twice, with the virtual disk off and on.
INSTANTIATE_TEST_SUITE_P(VirtualDisk, Update, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// A base class rather than a member of Repack, because bases are built in order and before
// members: the folder must exist when Pack runs for the constructor of Update. It is also
// destroyed last, after the server that reads from it.
struct ContentCopy
{
    TempFolder content;
};

/// Packs its own copy of the built content, so that a test can change it.
class Repack : protected ContentCopy, public Update
{
protected:
    Repack() : Update(Pack(content.Path(), true)) {}

    static fs::path Pack(const fs::path& root, bool copiesContent)
    {
        if (copiesContent)
            fs::copy(BuildFolder() / "content", root / "content", fs::copy_options::recursive);
        ChildProcess packer({BuildFolder() / "bin/qzpack", root / "content", root / "store", "--games", "ludo"});
        // Not an ASSERT, which can't be used in a function that returns a value.
        EXPECT_EQ(packer.Wait(), 0) << packer.ErrorOutput();
        return root / "store";
    }
};

TEST_P(Repack, ChangingOnePictureFetchesItsBundleAndTheManifestAndChangesTheScreen)
{
    StartUpdate(GetParam());
    ASSERT_EQ(RunToEnd(), "ready");
    ASSERT_EQ(PictureWidth(), 144);

    const fs::path pictures = content.Path() / "content/ludo/Textures/Hud";
    // Puts another picture's contents under the old name, so the name still resolves while the
    // width goes from 144 to 168.
    fs::copy_file(pictures / "T_Hud_Auto.png", pictures / "T_Hud_Bubble.png", fs::copy_options::overwrite_existing);
    // Packs into the folder that the running server reads from, so the next requests get the new
    // files. The content isn't copied again, as that would meet the files already there.
    Pack(content.Path(), false);
    store->TakeRequests();

    ASSERT_EQ(UpdateAgain(), "ready");
    // The manifest is fetched along with the picture's bundle; the order of the downloads is left
    // open.
    EXPECT_THAT(store->TakeFiles(), UnorderedElementsAre("ludo_ver", PictureBundle, "manifest.dat"));
    EXPECT_EQ(PictureWidth(), 168);
    ExpectCompleteCache(GetParam());
    ExpectNoHalfFiles();

    // A further run shows that the changed files were stored under their new hashes and aren't
    // fetched again.
    ASSERT_EQ(UpdateAgain(), "ready");
    EXPECT_THAT(store->TakeFiles(), ElementsAre("ludo_ver"));
    EXPECT_EQ(PictureWidth(), 168);
}

TEST(Packer, PacksTheSameBytesFromTheSameContentForEveryLanguage)
{
    const TempFolder stores;
    for (const char* store : {"a", "b"})
    {
        ChildProcess packer({BuildFolder() / "bin/qzpack", BuildFolder() / "content", stores.Path() / store});
        ASSERT_EQ(packer.Wait(), 0) << packer.ErrorOutput();
    }
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(stores.Path() / "a"))
        if (entry.is_regular_file())
        {
            // The path below the first store is carried over to the second: a/Eng/ludo_ver is
            // compared with b/Eng/ludo_ver.
            const fs::path twin = stores.Path() / "b" / entry.path().lexically_relative(stores.Path() / "a");
            EXPECT_TRUE(Engine::ReadFile(entry.path()) == Engine::ReadFile(twin)) << twin;
            ++files;
        }
    for (const char* language : {"SimpleC", "Eng", "Arab", "Viet"})
        EXPECT_TRUE(exists(stores.Path() / "a" / language / "ludo_ver") &&
                    exists(stores.Path() / "a" / language / "billiards_ver"))
            << language;
    // More than 180 files must have been compared, so that an empty or nearly empty store can't
    // pass the loop above.
    EXPECT_GT(files, 9 * 20u);
}

// Deriving from Update doesn't bring its parameters along, as a suite is instantiated by name, so
// Repack needs its own.
INSTANTIATE_TEST_SUITE_P(VirtualDisk, Repack, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace Testing
