/*
 * Packs a small set of files into an archive and opens it again from disk, whole, from a range
 * inside a larger file, or in steps. An archive that is cut short, absent, misplaced or too large
 * when unpacked must give an empty result instead of a bundle.
 */
#include "engine/bundle/BundleLoad.h"
#include "engine/platform/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using Engine::Bundle;
using Engine::BundlePlace;
using testing::ElementsAre;

const std::map<std::string, std::string> Files{{"a.json", "{}"}, {"ui/b.xml", "<Object/>"}};

class Bundles : public testing::Test
{
protected:
    // Reuses one path, so a later call replaces what an earlier one wrote.
    std::filesystem::path Write(const std::string& bytes) const
    {
        Engine::WriteFile(folder.Path() / "file", bytes);
        return folder.Path() / "file";
    }

    TempFolder folder;
};

TEST_F(Bundles, OpenByPathOrWithinALargerFileAndPackTheSameBytesEachTime)
{
    const std::string bytes = Bundle::Pack(Files);
    EXPECT_EQ(Bundle::Pack(Files), bytes);

    const auto whole = Bundle::Open({Write(bytes)});
    ASSERT_TRUE(whole);
    EXPECT_THAT(whole->Files(), ElementsAre("a.json", "ui/b.xml"));

    // The archive starts at offset 6, after the six bytes of "before".
    const auto inner = Bundle::Open({Write("before" + bytes + "after"), 6, std::ssize(bytes)});
    ASSERT_TRUE(inner);
    EXPECT_THAT(inner->Files(), ElementsAre("a.json", "ui/b.xml"));
}

TEST_F(Bundles, ADamagedOrOversizedArchiveIsRefused)
{
    const std::string bytes = Bundle::Pack(Files);
    EXPECT_FALSE(Bundle::Open({Write(bytes.substr(0, bytes.size() - 10))}));
    EXPECT_FALSE(Bundle::Open({folder.Path() / "none"}));
    // Starting one byte late with the full length, the range runs past the end of the file.
    EXPECT_FALSE(Bundle::Open({Write(bytes), 1, std::ssize(bytes)}));
    // Zeros pack small, and would unpack to more than a file may hold.
    EXPECT_FALSE(Bundle::Open({Write(Bundle::Pack({{"big.bin", std::string(Bundle::MaxFileBytes + 1, '\0')}}))}));
}

TEST_F(Bundles, AStepwiseLoadReportsProgressAndCanBeFinishedAtOnce)
{
    const BundlePlace place{Write(Bundle::Pack(Files))};
    Engine::BundleLoad stepwise(place);
    int steps = 0;
    // The cap ends the loop if the load never reports that it is done.
    while (!stepwise.Advance() && steps < 1000)
        ++steps;
    EXPECT_EQ(stepwise.Progress(), 1);
    EXPECT_TRUE(stepwise.Finish());

    Engine::BundleLoad pending(place);
    // No step was taken before, so this call does the whole load.
    const auto bundle = pending.Finish();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Files().size(), 2u);
}

} // namespace
} // namespace Testing
