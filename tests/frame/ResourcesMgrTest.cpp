/*
 * Checks how assets are found by short name and what a failed load does. A name leads through a
 * table to a path, and the typed and untyped loads differ in how they report a broken file.
 */
#include "frame/res/ResourcesMgr.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "support/frame/ContentOverlay.h"
#include "support/frame/FrameTest.h"

#include <gmock/gmock.h>

using namespace QZFrame;
using Engine::Sprite;
using Engine::Template;

namespace
{

using ResourcesMgrTest = Testing::FrameTest;

TEST_F(ResourcesMgrTest, AGameFindsItsOwnAndTheCommonAssetsByName)
{
    RestartFrame({.game = "ludo"});
    ResourcesMgr& res = *QZEntry::Res;
    EXPECT_TRUE(res.LoadRes<Template>("P_Game_Chess"));
    EXPECT_TRUE(res.LoadRes<Sprite>("T_Backdrop"));
    EXPECT_EQ(res.LoadResFullPath<Sprite>("Atlas/Kit/T_Backdrop"), res.LoadRes("T_Backdrop"));
    // The name exists but is a sprite, so asking for another type gives nothing.
    EXPECT_FALSE(res.LoadRes<Template>("T_Backdrop"));
    EXPECT_FALSE(res.LoadRes("T_Cue"));
}

TEST_F(ResourcesMgrTest, OnlyTheTypedLoadSwallowsAFailure)
{
    // Laid after the fixture has started the frame, which works only if the name table is read no
    // earlier than the first load.
    const Testing::ContentOverlay content(
        {{"Config/ResourcesPath.json", R"({"Broken": "Broken", "Empty": ""})"}, {"Broken.xml", "<Object"}});
    ResourcesMgr& res = *QZEntry::Res;
    EXPECT_FALSE(res.LoadRes("Empty"));
    // The same damaged file throws here, but the typed load below logs it and returns nothing.
    EXPECT_ANY_THROW(res.LoadRes("Broken"));
    EXPECT_FALSE(res.LoadRes<Template>("Broken"));
    EXPECT_THAT(LogText(), testing::HasSubstr("Broken.xml"));
}

} // namespace
