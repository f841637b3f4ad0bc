/*
 * Shows a scene of sample controls in place of the game's own screens, and tries drawing and input
 * on it. Two tests send taps, text and host messages through the driver's control channel. The
 * last opens a real window on a virtual X display and sends mouse and keyboard events from
 * outside, so that the window system's path is covered too.
 */
#include "support/Driver.h"

#include <gmock/gmock.h>

using namespace Testing;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

const std::string Gallery = SourceFolder() / "tests/system/scenes/Gallery.xml";

TEST(Gallery, IsDrawnInFewBatchesAndAnswersTheControlChannel)
{
    const TempFolder folder;
    Driver game({"billiards", "--scene", Gallery, "--size", "720x1600"});
    game.Tap("Controls/Toggle");
    EXPECT_TRUE(game.IsShown("Toggle/Checkmark"));

    game.Tap("Input");
    game.Type("Zoë 你好");
    // Backspace must remove a whole character: the last one takes three bytes in UTF-8, and
    // removing a single byte would leave broken text.
    game.Request({{"do", "key"}, {"key", "backspace"}});
    game.Step();
    EXPECT_EQ(game.TextOf("Input/Text"), "Zoë 你");

    const nlohmann::json rect = game.Find("Gallery")["rect"];
    EXPECT_NEAR(rect[2], 720, 0.1);
    EXPECT_NEAR(rect[3], 1600, 0.1);
    EXPECT_EQ(game.Find("Controls/Button")["sprite"], "T_Btn_Gold");

    game.Screenshot(folder.Path() / "gallery.png");
    EXPECT_GT(file_size(folder.Path() / "gallery.png"), 50'000u);
    const int drawCalls = game.Request({{"do", "stats"}})["drawCalls"];
    // The upper limit guards the batching: a change that splits batches raises the count past 12.
    EXPECT_THAT(drawCalls, testing::AllOf(testing::Gt(0), testing::Le(12)));

    EXPECT_EQ(game.Finish(), 0) << game.Log();
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Gallery, TheLogViewerOpensFromItsTabAndFollowsTheLog)
{
    Driver game({"billiards", "--scene", Gallery});
    EXPECT_FALSE(game.IsShown("LogViewer/Panel"));
    game.Tap("LogViewer/Tab");

    game.Host("{\"name\":\"Hello\"}");
    game.Step(2);
    EXPECT_THAT(game.TextOf("Line(Clone)"), HasSubstr("Hello"));
}

TEST(Gallery, WorksInARealWindow)
{
    ChildProcess screen({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    // Xvfb picks a free display and writes its number to descriptor 1, its standard output.
    // Reading the line also waits until the server is ready.
    const std::string display = "DISPLAY=:" + screen.ReadLine().value();
    const std::string leaks = SourceFolder() / "tests/system/desktop-leaks.supp";
    Driver game({"billiards", "--scene", Gallery},
                {display, "SDL_VIDEODRIVER=x11", "LSAN_OPTIONS=suppressions=" + leaks}, Driver::Surface::Window);
    game.Step(2);
    const double height = game.Find("Gallery")["rect"][3];
    EXPECT_THAT(height, testing::AllOf(testing::Gt(700), testing::Lt(800)));

    // The search comes first in the same command, so that %1 in what follows means the game's
    // window. It adds four words, which makes command[4] the action itself.
    const auto onWindow = [&](std::vector<std::string> command) {
        command.insert(command.begin(), {"xdotool", "search", "--name", "QZ Games"});
        EXPECT_EQ(ChildProcess(command, {display}).Wait(), 0) << command[4];
        game.Step(3);
    };
    const auto click = [&](const std::string& path) {
        const nlohmann::json centre = game.Find(path)["centre"];
        // The tree counts y from the bottom and X from the top: in a window 760 high, a centre at
        // 100 is clicked at 660.
        onWindow({"mousemove", "--window", "%1", std::to_string(centre[0].get<int>()),
                  std::to_string(static_cast<int>(height) - centre[1].get<int>()), "click", "--window", "0", "1"});
    };

    ASSERT_FALSE(game.IsShown("Toggle/Checkmark"));
    click("Controls/Toggle");
    EXPECT_TRUE(game.StepUntilShown("Toggle/Checkmark", 5));

    // The keys below are sent without naming a window and go to the one with the focus.
    onWindow({"windowfocus", "--sync"});
    click("Input");
    EXPECT_EQ(ChildProcess({"xdotool", "key", "h", "i", "x", "BackSpace"}, {display}).Wait(), 0);
    EXPECT_TRUE(game.StepUntil([&] { return game.TextOf("Input/Text") == "hi"; }, 5)) << game.TextOf("Input/Text");

    // Minimising unmaps a window, and in the background a tap does nothing.
    onWindow({"windowunmap", "--sync"});
    // The mark is still on from the click, so an ignored tap leaves it shown. The same tap takes
    // it off once the window is back.
    game.Tap("Controls/Toggle");
    EXPECT_TRUE(game.IsShown("Toggle/Checkmark"));
    onWindow({"windowmap", "--sync"});
    game.Tap("Controls/Toggle");
    EXPECT_FALSE(game.IsShown("Toggle/Checkmark"));

    EXPECT_EQ(game.Finish(), 0) << game.Log();
    // The display goes last, since the game needs it until it has finished.
    screen.Terminate();
}

} // namespace
