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

TEST(Gallery, TakesARealClickInARealWindow)
{
    ChildProcess screen({"Xvfb", "-displayfd", "1", "-screen", "0", "750x1334x24", "-nolisten", "tcp"});
    const std::string display = "DISPLAY=:" + screen.ReadLine().value();
    {
        Driver game({"billiards", "--scene", Gallery, "--size", "750x1334"}, {display, "SDL_VIDEODRIVER=x11"},
                    Driver::Surface::Window);
        game.Step(2);
        const nlohmann::json centre = game.Find("Controls/Toggle")["centre"];
        const std::string x = std::to_string(centre[0].get<int>());
        const std::string y = std::to_string(1334 - centre[1].get<int>());
        ASSERT_FALSE(game.IsShown("Toggle/Checkmark"));

        ASSERT_EQ(ChildProcess({"xdotool", "mousemove", "--sync", x, y, "click", "1"}, {display}).Wait(), 0);
        EXPECT_TRUE(game.StepUntilShown("Toggle/Checkmark"));
        EXPECT_EQ(game.Finish(), 0) << game.Log();
    }
    screen.Terminate();
}

} // namespace
