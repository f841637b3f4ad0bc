/*
 * Starts both games on packed bundles, one after the other with the same cache folder, once with
 * the virtual disk off and once with it on. Each has to reach its room without errors and exit
 * with 0. The names of the files left in the cache then show how the bundles were stored.
 */
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

namespace fs = std::filesystem;
using testing::IsEmpty;

/// The parameter turns the virtual disk on.
class BundleMode : public testing::TestWithParam<bool>
{
protected:
    Driver Start(const std::string& game)
    {
        return Driver({game, "--assets", "bundles", "--data-dir", cache.Path(), "--set",
                       GetParam() ? "EnableVfs=true" : "EnableVfs=false"});
    }

    /// Files of the cache whose names begin so.
    size_t CountCached(const std::string& prefix) const
    {
        return std::ranges::count_if(fs::directory_iterator(cache.Path()), [&](const fs::directory_entry& entry) {
            return entry.path().filename().native().starts_with(prefix);
        });
    }

    static void ExpectCleanExit(Driver& game)
    {
        EXPECT_THAT(game.Errors(), IsEmpty());
        EXPECT_EQ(game.Finish(), 0);
    }

    // GoogleTest makes a new fixture for each parameter, so each starts with an empty folder,
    // while the two games of one test share it.
    TempFolder cache;
};

TEST_P(BundleMode, BothGamesStartFromAnEmptyCacheThatTheyShare)
{
    {
        Driver ludo = Start("ludo");
        ASSERT_TRUE(ludo.StepUntil([&] { return !ludo.SentNamed("SyncPlayerPos").empty(); }));
        EXPECT_TRUE(ludo.IsShown("P_UIRoom(Clone)"));
        ExpectCleanExit(ludo);
    }
    {
        Driver billiards = Start("billiards");
        ASSERT_TRUE(billiards.StepUntilShown("P_UIRoomReady(Clone)"));
        ExpectCleanExit(billiards);
    }
    // Packed into the data file, or loose.
    EXPECT_EQ(CountCached("ludo_res") + CountCached("billiards_res"), GetParam() ? 2u : 0u);
    // With the disk on there are two data files and no loose ones of these names; with it off, no
    // data file and at least one loose file for each game.
    EXPECT_EQ(CountCached("ludo_atlas_") > 0, !GetParam());
    EXPECT_EQ(CountCached("billiards_textures_") > 0, !GetParam());
}

INSTANTIATE_TEST_SUITE_P(VirtualDisk, BundleMode, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace Testing
