/*
 * Fetches pictures from a scripted web server and checks that the loader calls back once for each
 * request, with a sprite on success and none on failure.
 */
#include "engine/render/Sprite.h"
#include "engine/web/WebClient.h"
#include "ludo/game/support/ResRemoteLoader.h"
#include "support/ScriptedWeb.h"
#include "support/frame/FrameTest.h"

namespace Ludo
{
namespace
{

using LudoRemoteLoader = Testing::FrameTest;

TEST_F(LudoRemoteLoader, ReportsOnceWhetherAPictureArrived)
{
    Testing::ScriptedWeb web;
    web.set_mount_point("/avatars", Testing::BuildFolder() / "content/server/Avatars");
    web.Offer("/text", "not a picture");
    web.Start();
    // Takes whichever file is listed first, so the folder must not be empty.
    const std::filesystem::directory_iterator avatars(Testing::BuildFolder() / "content/server/Avatars");

    // The second path does answer, but with data that is no picture; the third is neither offered
    // nor under the mount point.
    const std::pair<std::string, bool> cases[] = {
        {"/avatars/" + avatars->path().filename().string(), true}, {"/text", false}, {"/missing", false}};
    for (const auto& [path, arrives] : cases)
    {
        std::vector<bool> reports;
        ResRemoteLoader::DownloadImage(web.Url(path), [&](bool ok, std::shared_ptr<Engine::Sprite> picture) {
            EXPECT_EQ(picture != nullptr, ok);
            reports.push_back(ok);
        });
        // The callback holds `reports` by reference, so the download must be over before this pass
        // of the loop ends.
        Engine::Use<Engine::WebClient>().Settle();
        Step(3);
        EXPECT_EQ(reports, std::vector{arrives}) << path;
    }
}

} // namespace
} // namespace Ludo
