/*
 * Loads assets by name and by path from a cache that a real update has filled, and checks the
 * requests that come back. Before each test SetUp runs a whole update with the virtual disk off,
 * so the loader works on downloaded loose bundles. Names go through QZEntry::Res, which turns them
 * into paths, and the paths then go to Assets, whose requests are shared and counted by reference.
 */
#include "assets/UpdateFixture.h"
#include "assets/loader/Assets.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "frame/res/ResourcesMgr.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using QZFrame::QZEntry;
using QZFrame::AssetBundlesTool::Assets;
using testing::ElementsAre;
using testing::EndsWith;

/// After a complete update of the Ludo bundles.
class Loader : public UpdateFixture
{
protected:
    void SetUp() override
    {
        StartUpdate();
        ASSERT_EQ(RunToEnd(), "ready");
    }
};

TEST_F(Loader, FindsNamesUnderTheProductAndLoadsOnlyTheirOwnType)
{
    EXPECT_EQ(QZEntry::Res->GetUrlByName("T_Hud_Bubble"), "Assets/GameAssets/ludo/Textures/Hud/T_Hud_Bubble.png");
    EXPECT_EQ(QZEntry::Res->GetUrlByName("NoSuchName"), std::nullopt);
    EXPECT_FALSE(QZEntry::Res->LoadRes<Engine::Sprite>("NoSuchName"));
    EXPECT_TRUE(QZEntry::Res->LoadRes<Engine::Template>("P_UIRoom"));
    EXPECT_FALSE(QZEntry::Res->LoadRes<Engine::Sprite>("P_UIRoom"));
    // An unknown name and a wrong type give an empty result without a logged error, unlike the
    // unbundled path in the last test.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Loader, LoadsAnAssetOnceAndUnloadsItWhenItIsReleased)
{
    const std::string path = *QZEntry::Res->GetUrlByName("T_Hud_Shade");
    const auto first = Assets::LoadAsset(path);
    const auto second = Assets::LoadAsset(path);
    ASSERT_EQ(first, second);
    EXPECT_EQ(first->refCount, 2);
    ASSERT_TRUE(first->asset);
    EXPECT_TRUE(first->error.empty());

    first->Release();
    second->Release();
    // Both references are given back before the step, and the next load of the path must then make
    // a new request.
    Step();
    EXPECT_NE(Assets::LoadAsset(path), first);
}

TEST_F(Loader, ALoadAtOnceFinishesAPendingStepwiseLoad)
{
    const std::string path = *QZEntry::Res->GetUrlByName("T_Hud_Shade");
    const auto pending = Assets::LoadAssetAsync(path);
    // The request must still be unfinished here, or the test would prove nothing about finishing
    // it early.
    ASSERT_FALSE(pending->isDone());
    const auto now = Assets::LoadAsset(path);
    EXPECT_EQ(now, pending);
    EXPECT_TRUE(now->isDone());
    EXPECT_TRUE(now->asset);
}

TEST_F(Loader, ReportsAPathThatNoBundleHolds)
{
    const auto request = Assets::LoadAsset("Assets/GameAssets/ludo/None.png");
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->asset);
    EXPECT_EQ(request->error, "error! file not exist:Assets/GameAssets/ludo/None.png");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("资源没有收集打包Assets/GameAssets/ludo/None.png")));
}

} // namespace
} // namespace Testing
