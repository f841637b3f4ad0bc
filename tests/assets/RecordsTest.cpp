/*
 * Checks the records that an update rests on, without a server: hashes, version files, the packed
 * data file, size texts and manifests. The fixture writes small files into a temporary folder and
 * reads them back through Versions and VDisk. Versions keeps its state in static members, so the
 * order of calls within a test matters and the fixture resets it afterwards. Expected offsets and
 * hashes follow from contents of known length.
 */
#include "assets/AssetBundleConfig.h"
#include "assets/loader/Manifest.h"
#include "assets/update/Downloader.h"
#include "assets/versions/AssetBundleUtility.h"
#include "assets/versions/VDisk.h"
#include "assets/versions/Versions.h"
#include "engine/platform/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Testing
{
namespace
{

namespace fs = std::filesystem;
using namespace QZFrame::AssetBundlesTool;

TEST(Crc32, HashesToEightLowerCaseDigits)
{
    EXPECT_EQ(AssetBundleUtility::GetCRC32Hash(std::string_view("123456789")), "cbf43926");
    EXPECT_EQ(AssetBundleUtility::GetCRC32Hash(std::string_view("")), "00000000");
    std::istringstream stream("xx123456789");
    // Hashing a stream starts at its read position, so skipping the two x gives the same digits as
    // the plain text above.
    stream.ignore(2);
    EXPECT_EQ(AssetBundleUtility::GetCRC32Hash(stream), "cbf43926");
}

class VersionFiles : public testing::Test
{
protected:
    VersionFiles() { AssetBundleConfig::SetBuildProduct("ludo"); }
    // UpdateData and its like are static and outlive the fixture, so they are reset before the
    // next test.
    ~VersionFiles() override { Versions::Reset(); }

    fs::path Write(const std::string& name, const std::string& bytes) const
    {
        Engine::WriteFile(folder.Path() / name, bytes);
        return folder.Path() / name;
    }

    TempFolder folder;
};

TEST_F(VersionFiles, AVersionFileCreatesTheFoldersOfItsNamesAndGivesItsNumber)
{
    std::ostringstream bytes;
    // A version file is a 32-bit number followed by the list of records. The folder of
    // ui/common.dat does not exist yet; loading the list has to create it.
    Records::WriteInt32(bytes, 7);
    Records::WriteList(bytes, {{.Hash = "00000000", .Len = 0, .Name = "ludo_res"},
                               {.Hash = "CBF43926", .Len = 9, .Name = "ui/common.dat"}});
    const fs::path file = Write("ludo_ver", bytes.str());

    const std::vector<VFile> listed = Versions::LoadVersions(file, true);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].Name, "ui/common.dat");
    // A version file gives no place within a data file, so the offset stays at -1.
    EXPECT_EQ(listed[1].Offset, -1);
    EXPECT_TRUE(is_directory(folder.Path() / "ui"));
    EXPECT_EQ(Versions::UpdateData.size(), 2u);
    EXPECT_EQ(Versions::LoadVersion(file), 7);
    EXPECT_EQ(Versions::LoadVersion(folder.Path() / "none"), -1);
    // One byte is too short for the 32-bit number and gives -1, the same as a missing file.
    EXPECT_EQ(Versions::LoadVersion(Write("short", "\1")), -1);
}

TEST_F(VersionFiles, ANewFileIsMissingOrOfAnotherLengthOrHash)
{
    const fs::path file = Write("a.dat", "123456789");
    struct Case
    {
        fs::path path;
        int64_t len;
        const char* hash;
        VerifyBy by;
        bool isNew;
    };
    // The file holds 9 bytes with the hash cbf43926. A missing file, a length of 8 and a hash
    // ending in 7 each make it new. Upper-case digits still match, and when verifying by size the
    // wrong hash goes unnoticed.
    for (const Case& each :
         {Case{folder.Path() / "none.dat", 9, "cbf43926", VerifyBy::Hash, true},
          Case{file, 8, "cbf43926", VerifyBy::Hash, true}, Case{file, 9, "cbf43927", VerifyBy::Hash, true},
          Case{file, 9, "CBF43926", VerifyBy::Hash, false}, Case{file, 9, "cbf43927", VerifyBy::Size, false}})
    {
        Versions::VerifyBy = each.by;
        EXPECT_EQ(Versions::IsNew(each.path, each.len, each.hash), each.isNew) << each.path << " " << each.hash;
    }
}

TEST_F(VersionFiles, TheDataFileHoldsItsEntriesBackToBackAfterItsHeader)
{
    Write("a.dat", std::string(10, 'a'));
    Write("b.dat", std::string(20, 'b'));
    Versions::BuildVersions(folder.Path(), {"a.dat", "b.dat"}, 3);
    const fs::path dataFile = folder.Path() / AssetBundleConfig::DataName;

    VDisk disk;
    ASSERT_TRUE(disk.Load(dataFile));
    ASSERT_EQ(disk.files.size(), 2u);
    // The entries take 10 + 20 = 30 bytes, so the first offset plus 30 must be the end of the
    // file, with nothing after the last entry.
    EXPECT_EQ(disk.files[0].Offset + 30, static_cast<int64_t>(file_size(dataFile)));
    EXPECT_EQ(disk.files[1].Offset, disk.files[0].Offset + 10);
    // The version file lists three names, as the data file itself is listed besides its two
    // entries.
    EXPECT_EQ(Versions::LoadVersions(folder.Path() / AssetBundleConfig::FileName, true).size(), 3u);

    // One new file takes the place of its packed copy; the other stays, and the loose file goes.
    Write("b.dat", std::string(20, 'c'));
    // The new b.dat is as long as the packed one, 20 bytes, so its hash is what tells them apart.
    disk.Update(dataFile,
                {{.Hash = AssetBundleUtility::GetCRC32Hash(std::string(20, 'c')), .Len = 20, .Name = "b.dat"}},
                disk.files);
    EXPECT_FALSE(exists(folder.Path() / "b.dat"));
    // Update has changed the file on disk, so it is loaded again and the offsets are looked up by
    // name rather than assumed from the earlier order.
    ASSERT_TRUE(disk.Load(dataFile));
    const std::string bytes = Engine::ReadFile(dataFile);
    EXPECT_EQ(bytes.substr(static_cast<size_t>(disk.GetFile("b.dat")->Offset), 20), std::string(20, 'c'));
    EXPECT_EQ(bytes.substr(static_cast<size_t>(disk.GetFile("a.dat")->Offset), 10), std::string(10, 'a'));
}

TEST(DisplaySizes, AreInTheLargestUnitThatFits)
{
    // The unit changes at exactly 1024: 1023 is still in bytes. 512000 / 1024 gives 500.00KB, and
    // 1572864 / 1048576 gives 1.50MB.
    EXPECT_EQ(Downloader::GetDisplaySize(512), "512.00B");
    EXPECT_EQ(Downloader::GetDisplaySize(1023), "1023.00B");
    EXPECT_EQ(Downloader::GetDisplaySize(1024), "1.00KB");
    EXPECT_EQ(Downloader::GetDisplaySize(512'000), "500.00KB");
    EXPECT_EQ(Downloader::GetDisplaySize(1'572'864), "1.50MB");
    EXPECT_EQ(Downloader::GetDisplaySpeed(2048), "2.00KB/s");
    EXPECT_EQ(Downloader::GetDisplaySpeed(100), "100.00B/s");
}

TEST(ManifestNames, ThatLeaveTheCacheOrPointNowhereAreRefused)
{
    // Builds a manifest with one folder, one asset and one bundle, so 0 is the sole valid index
    // for a folder or a dependency. The dependencies are pasted in as raw JSON.
    const auto manifest = [](const std::string& bundle, const std::string& deps, int dir) {
        return R"({"dirs":["Assets/A"],"assets":[{"name":"x.png","bundle":0,"dir":)" + std::to_string(dir) +
               R"(}],"bundles":[{"name":")" + bundle + R"(","deps":)" + deps + "}]}";
    };
    EXPECT_NO_THROW(Manifest::Parse(manifest("a.dat", "[]", 0)));
    // In turn: a name that climbs out of the folder, an absolute name, a dependency past the
    // single bundle, a negative one, a folder index past the single folder, and nested arrays
    // where a folder name belongs.
    for (const std::string& json :
         {manifest("../a.dat", "[]", 0), manifest("/a.dat", "[]", 0), manifest("a.dat", "[1]", 0),
          manifest("a.dat", "[-1]", 0), manifest("a.dat", "[]", 1), std::string(R"({"dirs":[[[[[["x"]]]]]]})")})
        EXPECT_ANY_THROW(Manifest::Parse(json)) << json;
}

} // namespace
} // namespace Testing
