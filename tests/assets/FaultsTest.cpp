/*
 * Updates a cache from a test store that is made to fail: by faults in single files, altered
 * version files and manifests, a blocked move, and a network or focus lost midway. An update is
 * expected to end ready with a complete cache, or at a box from which the user can go on. Faults
 * has the helpers that read what the store lists and was asked for; Interrupted adds a byte limit
 * that holds an update partway, so that a test can change the surroundings and watch for requests.
 */
#include "assets/UpdateFixture.h"
#include "assets/versions/AssetBundleUtility.h"
#include "assets/versions/VFile.h"
#include "assets/versions/Versions.h"
#include "engine/bundle/Bundle.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/web/WebClient.h"
#include "frame/FrameMsg.h"
#include "frame/event/EventMgr.h"
#include "frame/lang/CommonLanConst.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Testing
{
namespace
{

namespace fs = std::filesystem;
using namespace QZFrame;
using namespace QZFrame::AssetBundlesTool;
using Fault = StoreServer::Fault;
using testing::HasSubstr;
using testing::StartsWith;

/// Large enough to arrive in many blocks.
constexpr const char* Big = "ludo_atlas_board.dat";
constexpr const char* VersionFile = "ludo_ver";

struct Case
{
    const char* name;
    const char* file;
    Fault fault;
    // How many requests the fault spoils. With 0 the store stays whole; 99 outlasts the updater's
    // own retries, so those cases end at a box.
    int times;
    /// The common text that the box begins with; null when the update gets through by itself.
    const char* box;
    /// Requests of the file until it is in, when the fault is the only one.
    size_t requests = 0;
    /// Garbage already in the temporary file.
    size_t partial = 0;
};

// GoogleTest finds this function by its name and prints the case with it, instead of raw bytes.
void PrintTo(const Case& fault, std::ostream* out)
{
    *out << fault.name;
}

// WithParamInterface is a separate base, so TEST_P, TEST_F and the derived Interrupted can share
// the helpers. GetParam may be called only in a TEST_P.
class Faults : public UpdateFixture, public testing::WithParamInterface<Case>
{
protected:
    std::vector<StoreServer::Request> RequestsOf(const std::string& file)
    {
        std::vector<StoreServer::Request> found;
        for (const auto& request : store->TakeRequests())
            if (request.file == file)
                found.push_back(request);
        return found;
    }

    // The hash also names the temporary file in the cache. A file that is not listed throws, so a
    // mistyped name fails the test.
    std::string HashOf(const std::string& file) const
    {
        for (const VFile& entry : Listed())
            if (entry.Name == file)
                return entry.Hash;
        throw std::runtime_error("No " + file);
    }

    std::vector<VFile> Listed() const
    {
        // Read from the store's folder on disk, not over HTTP, so it neither counts as a request
        // nor meets a fault.
        std::ifstream stream(Store(storeRoot) / VersionFile, std::ios::binary);
        return Versions::Parse(stream).files;
    }

    /// After a box: the store mends, and the user tries again.
    void TryAgainWhenMended(const std::string& file)
    {
        // Undoes both ways of spoiling a file, as callers have used one or the other: no more
        // faults, and no replacement body.
        store->Break(file, Fault::NotFound, 0);
        store->Replace(file, {});
        Tap("BtnYes");
        EXPECT_EQ(RunToEnd(), "ready");
    }
};

TEST_P(Faults, EndInACompleteCacheOrABoxAndNeverInAHalfWrittenFile)
{
    const Case& fault = GetParam();
    store->Break(fault.file, fault.fault, fault.times);
    // Placed under the hash, where the updater looks for a download to go on with, and before the
    // update starts.
    if (fault.partial > 0)
        Engine::WriteFile(Cache() / HashOf(fault.file), std::string(fault.partial, 'x'));
    StartUpdate();
    const std::string outcome = RunToEnd();
    // Checked here as well as at the end, so that an update which stopped at a box is held to it
    // too.
    ExpectNoHalfFiles();

    if (fault.box)
    {
        EXPECT_THAT(outcome, StartsWith(Common(fault.box)));
        TryAgainWhenMended(fault.file);
    }
    else
    {
        ASSERT_EQ(outcome, "ready");
        // "CutOnce", for example, needs 2: the request that was cut and the one that finished the
        // file. With 0 the number is left open.
        if (fault.requests > 0)
            EXPECT_EQ(RequestsOf(fault.file).size(), fault.requests);
    }
    ExpectCompleteCache();
    ExpectNoHalfFiles();
}

// Two cases begin with 1000 wrong bytes. When the range is ignored, the whole body comes and 1
// request is enough. When it is honoured, the rest is added to the wrong bytes, the check fails,
// and a 2nd request is needed.
INSTANTIATE_TEST_SUITE_P(
    OverHttp, Faults,
    testing::Values(Case{"MissingOnce", Big, Fault::NotFound, 1, nullptr, 2},
                    Case{"MissingForGood", Big, Fault::NotFound, 99, CommonLanConst::DownloadError},
                    Case{"CutOnce", Big, Fault::Cut, 1, nullptr, 2},
                    Case{"RangeIgnored", Big, Fault::IgnoreRange, 1, nullptr, 1, 1000},
                    Case{"PartialOfOtherBytes", Big, Fault::NotFound, 0, nullptr, 2, 1000},
                    Case{"WrongBodyOnce", Big, Fault::WrongBody, 1, nullptr, 2},
                    Case{"WrongBodyForGood", Big, Fault::WrongBody, 99, CommonLanConst::DownloadError},
                    Case{"LongerBody", Big, Fault::LongBody, 1, nullptr, 2},
                    Case{"StallOnce", Big, Fault::Stall, 1, nullptr, 2},
                    Case{"NoVersionFile", VersionFile, Fault::NotFound, 99, CommonLanConst::ServerVersionError},
                    Case{"CutVersionFile", VersionFile, Fault::Cut, 99, CommonLanConst::ServerVersionError}),
    [](const auto& info) { return info.param.name; });

/// A version file whose first bundle is changed by the function.
std::string Hostile(const std::vector<VFile>& listed, const std::function<void(VFile&)>& change)
{
    std::vector<VFile> files = listed;
    // `at` throws on a list without a second entry, rather than writing past its end.
    change(files.at(1));
    std::ostringstream bytes;
    // The layout that Versions::Parse reads, so the changed entry alone is what gets refused.
    Records::WriteInt32(bytes, 1);
    Records::WriteList(bytes, files);
    return bytes.str();
}

TEST_F(Faults, AHostileVersionFileIsRefusedBeforeAnythingIsWritten)
{
    using namespace std::string_literals;
    const std::vector<VFile> listed = Listed();
    const auto named = [&](std::string name) { return Hostile(listed, [&](VFile& file) { file.Name = name; }); };
    const auto hashed = [&](std::string hash) { return Hostile(listed, [&](VFile& file) { file.Hash = hash; }); };
    std::ostringstream negative;
    Records::WriteInt32(negative, 1);
    // Stands where a list has its number of entries.
    Records::WriteInt32(negative, -1);
    const std::string real = Engine::ReadFile(Store(storeRoot) / VersionFile);

    // The nul case needs its `s` suffix: made from a plain literal, the name would end after the
    // "x".
    const std::map<std::string, std::string> cases{
        {"parent", named("../x")},
        {"deep parent", named("ui/../../x")},
        {"absolute", named("/x")},
        {"nul", named("x\0y"s)},
        {"empty name", named("")},
        {"other game's list", named("billiards_ver")},
        {"preferences", named("preferences.json")},
        {"path hash", hashed("../h")},
        {"letters hash", hashed("zz12")},
        {"empty hash", hashed("")},
        {"negative length", Hostile(listed, [](VFile& file) { file.Len = -5; })},
        {"negative count", negative.str()},
        {"short", real.substr(0, real.size() - 3)},
    };
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        // Each case gets a run of its own, since the one before ended at an open box.
        RestartRun();
        store->Replace(VersionFile, bytes);
        StartUpdate();
        EXPECT_EQ(RunToEnd(), Common(CommonLanConst::VersionFileError));
        EXPECT_FALSE(exists(Cache() / VersionFile));
        // Nothing but the version file was asked for, so the refusal came before the first bundle.
        EXPECT_EQ(store->TakeFiles(), std::vector<std::string>{VersionFile});
        EXPECT_EQ(TakeErrors().size(), 1u);
        ExpectNoHalfFiles();
    }
    // A map is walked in key order, so the box still open is that of "short". Its retry has to end
    // in a full update.
    TryAgainWhenMended(VersionFile);
    ExpectCompleteCache();
}

TEST_F(Faults, AFileThatCannotBeMovedIntoPlaceEndsInABox)
{
    for (const auto& [file, box] :
         {std::pair(Big, CommonLanConst::DownloadError), std::pair(VersionFile, CommonLanConst::ServerVersionError)})
    {
        SCOPED_TRACE(file);
        RestartRun();
        // A folder that is in the way fails the move as a full disk would.
        fs::remove_all(Cache() / file);
        // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it
        // away either.
        fs::create_directories(Cache() / file / "in the way");
        StartUpdate();
        EXPECT_THAT(RunToEnd(), StartsWith(Common(box)));
        TakeErrors();
        // Cleared before the tap, or the retry would fail at the same move.
        fs::remove_all(Cache() / file);
        Tap("BtnYes");
        EXPECT_EQ(RunToEnd(), "ready");
        ExpectNoHalfFiles();
    }
    ExpectCompleteCache();
}

TEST_F(Faults, TwoFilesWithOneHashTakeTheirTurnsAtTheTemporaryFile)
{
    std::vector<VFile> listed = Listed();
    const auto big = std::ranges::find(listed, std::string(Big), &VFile::Name);
    // One hash means one temporary file for both names. The entry is copied before the insert,
    // which may move the vector's storage and leave `big` invalid.
    VFile copy = *big;
    copy.Name = "ludo_copy.dat";
    listed.insert(big + 1, copy);
    std::ostringstream versions;
    Records::WriteInt32(versions, 1);
    Records::WriteList(versions, listed);
    store->Replace(VersionFile, versions.str());
    // The store's folder has no file of this name, so its body has to be supplied.
    store->Replace(copy.Name, Engine::ReadFile(Store(storeRoot) / Big));

    StartUpdate();
    ASSERT_EQ(RunToEnd(), "ready");
    const auto requests = store->TakeFiles();
    // One request for each name: had both transfers written to the temporary file at once, a
    // failed check would have brought more.
    EXPECT_EQ(std::ranges::count(requests, Big), 1);
    EXPECT_EQ(std::ranges::count(requests, copy.Name), 1);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole files.
    EXPECT_TRUE(Engine::ReadFile(Cache() / copy.Name) == Engine::ReadFile(Store(storeRoot) / Big));
    ExpectCompleteCache();
}

TEST_F(Faults, AnUnreadableOrHostileManifestEndsInABox)
{
    std::vector<VFile> listed = Listed();
    // A reference into `listed`, so the changes in the loop reach the next version file. The
    // vector must not grow while it is in use.
    VFile& manifest = *std::ranges::find(listed, std::string("manifest.dat"), &VFile::Name);
    const std::map<std::string, std::pair<std::string, const char*>> cases{
        {"not an archive", {"not an archive", CommonLanConst::InitError}},
        {"unsafe name",
         {Engine::Bundle::Pack({{"Manifest.asset", R"({"bundles":[{"name":"../x"}]})"}}),
          CommonLanConst::VersionFileError}},
    };
    for (const auto& [name, served] : cases)
    {
        SCOPED_TRACE(name);
        RestartRun();
        // Length and hash are made to fit the served bytes, 14 for "not an archive". The download
        // itself therefore passes its checks, and only reading the contents can fail.
        manifest.Len = std::ssize(served.first);
        manifest.Hash = AssetBundleUtility::GetCRC32Hash(served.first);
        std::ostringstream versions;
        Records::WriteInt32(versions, 1);
        Records::WriteList(versions, listed);
        store->Replace(VersionFile, versions.str());
        store->Replace("manifest.dat", served.first);
        StartUpdate();
        EXPECT_THAT(RunToEnd(), StartsWith(Common(served.second)));
        EXPECT_FALSE(ready);
        TakeErrors();
    }
    // Mended here because the call below mends only the version file.
    store->Replace("manifest.dat", {});
    TryAgainWhenMended(VersionFile);
    ExpectCompleteCache();
}

/// Lets a third of the bundles through, and waits until they have come.
class Interrupted : public Faults
{
protected:
    void StartAndHold()
    {
        // Set before the update starts, so that no byte gets past the limit.
        store->LimitBytes(Third());
        StartUpdate();
        // A partial file is required too, since the resume tests need something to go on from. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return store->BytesSent() >= Third() && HasPartialFile() && IsQuiet(); }));
    }

    /// The updater has written down every byte that the store has sent, no whole file waits to be moved in, and the
    /// store has seen every request. Nothing more happens until the store sends more, and a request seen from now on
    /// was sent from now on.
    bool IsQuiet()
    {
        const auto size = [](const fs::path& file) {
            std::error_code missing;
            const auto bytes = static_cast<int64_t>(file_size(file, missing));
            // For a missing file `file_size` returns the largest value and sets the error, so the
            // error decides and the size counts as 0.
            return missing ? 0 : bytes;
        };
        int64_t written = size(Cache() / VersionFile);
        bool waits = false;
        // A bundle lies under its hash while it is coming and under its name once it is whole, so
        // both sizes are added.
        for (const VFile& entry : Listed())
        {
            const int64_t partial = size(Cache() / entry.Hash);
            written += partial + size(Cache() / entry.Name);
            // A partial file of full length is about to be moved and would still change the cache.
            // The first test keeps a missing file from matching a listed length of 0.
            waits = waits || (partial > 0 && partial == entry.Len);
        }
        // If the store has sent 300 bytes, a version file of 40, a whole bundle of 200 and a
        // partial one of 60 make it quiet; with 10 of them still on the way the sum is 290 and it
        // is not.
        return written == store->BytesSent() && !waits && StoreHasEveryRequest();
    }

    /// The version file's, which these tests fetch once, and one for each transfer that the updater has begun.
    bool StoreHasEveryRequest()
    {
        // Has to match the updater's log text exactly, down to the full-width colon; otherwise no
        // transfer is counted.
        constexpr std::string_view begun = "Start Download：";
        const std::string log = LogText();
        size_t sent = 1;
        // Each search goes on behind the last match. Three such lines make 4 requests in all.
        for (size_t at = log.find(begun); at != std::string::npos; at = log.find(begun, at + begun.size()))
            ++sent;
        return store->RequestCount() == sent;
    }

    /// Lets the frame clock run, and checks that no request comes of it.
    void ExpectNoRequestFor(double seconds)
    {
        // Drops the requests made so far, so that the check below sees only new ones.
        store->TakeRequests();
        // The condition is never true, so this runs for the whole time, and its result means
        // nothing.
        RunUntil([] { return false; }, seconds);
        // A transfer that is already in the log may not have reached the store yet. Without this
        // wait such a request would be missed.
        ASSERT_TRUE(RunUntil([this] { return StoreHasEveryRequest(); }));
        EXPECT_TRUE(store->TakeRequests().empty());
    }

    bool HasPartialFile() const
    {
        return std::ranges::any_of(Listed(), [this](const VFile& entry) {
            std::error_code missing;
            // The error has to be tested as well: for a missing file the returned size is the
            // largest value, which is above 0.
            return file_size(Cache() / entry.Hash, missing) > 0 && !missing;
        });
    }

    // Measured on the store's own files, whole bytes rounded down: bundles of 1000 bytes in all
    // give 333.
    int64_t Third() const
    {
        int64_t total = 0;
        for (const std::string& name : BundleNames())
            total += static_cast<int64_t>(file_size(Store(storeRoot) / name));
        return total / 3;
    }

    /// Checks that it goes on from the partial files.
    void ExpectResumedToTheEnd()
    {
        ASSERT_TRUE(RunUntil([this] { return ready; }));
        const auto requests = store->TakeRequests();
        // A transfer from the start asks for "bytes=0-"; one that goes on from 1000 bytes asks for
        // "bytes=1000-". One of these is enough, since bundles that had not begun still start at
        // 0.
        EXPECT_TRUE(std::ranges::any_of(requests, [](const auto& request) { return request.range != "bytes=0-"; }));
        ExpectCompleteCache();
        ExpectNoHalfFiles();
    }

    // Returns a reference, so that a test changes the network by assigning to the call.
    Engine::Reachability& Network() { return Engine::Use<Engine::Platform>().Network; }
};

TEST_F(Interrupted, ALostNetworkStopsTheTransfersAsksAndGoesOnWhenItIsBack)
{
    StartAndHold();
    Network() = Engine::Reachability::None;
    ASSERT_EQ(RunToEnd(), Common(CommonLanConst::NetworkError));
    // From here the store would send, so the silence that follows is the updater's own doing.
    store->Unlimit();
    ExpectNoRequestFor(2);
    EXPECT_FALSE(ready);

    Network() = Engine::Reachability::Carrier;
    ExpectResumedToTheEnd();
    EXPECT_FALSE(FindActive("LabContent")) << "the box stayed";
}

TEST_F(Interrupted, WithoutANetworkAtFirstItAsksToTryAgain)
{
    Network() = Engine::Reachability::None;
    StartUpdate();
    ASSERT_EQ(RunToEnd(), Common(CommonLanConst::CheckNetwork));
    // Not even the version file is asked for without a network.
    EXPECT_TRUE(store->TakeRequests().empty());
    Network() = Engine::Reachability::Local;
    Tap("BtnYes");
    EXPECT_EQ(RunToEnd(), "ready");
    ExpectCompleteCache();
}

TEST_F(Interrupted, GivingUpAtTheBoxQuitsTheGame)
{
    int quits = 0;
    EventMgr::On(FrameMsg::Quit, [&] { ++quits; });
    Network() = Engine::Reachability::None;
    StartUpdate();
    ASSERT_EQ(RunToEnd(), Common(CommonLanConst::CheckNetwork));
    Tap("BtnNo");
    // The button ends in exactly one Quit event, and the update does not go on behind it.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(ready);
}

TEST_F(Interrupted, ALostFocusStopsTheTransfersUntilItIsBack)
{
    StartAndHold();
    runtime->SetFocused(false);
    Step();
    store->Unlimit();
    ExpectNoRequestFor(2);
    // Unlike a lost network, a lost focus shows no box: there is nothing for the user to answer.
    EXPECT_FALSE(ready || FindActive("LabContent"));

    runtime->SetFocused(true);
    ExpectResumedToTheEnd();
}

TEST_F(Interrupted, ALostFocusStopsTheVersionFileWhoseListWouldStartTheTransfers)
{
    // The version file's request goes out, but no byte of it comes back, so the focus is lost
    // before the list is known.
    store->LimitBytes(0);
    StartUpdate();
    ASSERT_TRUE(RunUntil([this] { return StoreHasEveryRequest(); }));
    runtime->SetFocused(false);
    store->Unlimit();
    // Until the version file is in, if it is still coming.
    Engine::Use<Engine::WebClient>().Settle();
    ExpectNoRequestFor(2);
    EXPECT_FALSE(exists(Cache() / VersionFile));

    runtime->SetFocused(true);
    EXPECT_EQ(RunToEnd(), "ready");
    ExpectCompleteCache();
    ExpectNoHalfFiles();
}

TEST_F(Interrupted, AnUpdateBegunOutOfFocusWaitsForTheFocus)
{
    runtime->SetFocused(false);
    StartUpdate();
    RunUntil([] { return false; }, 2);
    // Until whatever was asked for is in.
    Engine::Use<Engine::WebClient>().Settle();
    Step();
    // Neither the start nor two seconds of frames may ask for anything while the focus is away.
    EXPECT_TRUE(store->TakeRequests().empty());
    EXPECT_FALSE(ready || exists(Cache() / VersionFile) || FindActive("LabContent"));

    runtime->SetFocused(true);
    EXPECT_EQ(RunToEnd(), "ready");
    ExpectCompleteCache();
}

TEST_F(Interrupted, ANetworkThatChangesWhileTheFocusIsLostStartsNothing)
{
    StartAndHold();
    runtime->SetFocused(false);
    store->Unlimit();
    // The monitor samples twice a second.
    Network() = Engine::Reachability::Carrier;
    // Two seconds cover several samples of the monitor, so it has seen the new network by the end.
    // That alone must not restart the transfers.
    ExpectNoRequestFor(2);
    EXPECT_FALSE(ready || FindActive("LabContent"));

    runtime->SetFocused(true);
    ExpectResumedToTheEnd();
}

} // namespace
} // namespace Testing
