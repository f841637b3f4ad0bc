/*
 * Feeds the real program wrong control lines, options, scenes and content, and checks that each
 * mistake is reported without harming the rest. Control lines are refused and the program goes on,
 * while wrong options end it at once. Scenes are written into a temporary folder and given to the
 * program by their path.
 */
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class BadInputTest : public testing::Test
{
protected:
    std::string WriteScene(const std::string& objects)
    {
        const std::filesystem::path file = folder.Path() / "Odd.xml";
        std::ofstream(file) << "<Scene><Object name='Canvas'><Canvas/>\n" << objects << "</Object></Scene>";
        return file;
    }

    TempFolder folder;
};

TEST_F(BadInputTest, ABadControlLineIsAnsweredWithAnErrorAndTheProgramGoesOn)
{
    Driver game({"--host", "control"});
    // The lines range from text that is no JSON, through JSON of the wrong shape or type, to
    // well-formed requests with impossible values. `SendLine` is used because `Request` would
    // throw at a refusal.
    for (const char* line :
         {"", "nonsense", "\xFF", "[]", "{}", R"({"do":7})", R"({"do":"dance"})", R"({"do":"step","frames":-1})",
          R"({"do":"step","frames":"2"})", R"({"do":"host"})", R"({"do":"tap","path":"drop"})",
          R"({"do":"tap","path":""})", R"({"do":"pointer","phase":"hover","x":1,"y":1})",
          R"({"do":"app","event":"nap"})", R"({"do":"network","reach":3})", R"({"do":"scene","name":"Nowhere"})",
          R"({"do":"panel","name":"UINothing"})", R"({"do":"screenshot","file":"/dev/null/a.png"})"})
    {
        const nlohmann::json answer = game.SendLine(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
    }
    // One process took all the lines, so a frame that still runs and a scene that still shows
    // prove that none of them did damage.
    game.Step();
    EXPECT_TRUE(game.IsShown("Backdrop"));
    EXPECT_EQ(game.Finish(), 0) << game.Log();
}

TEST_F(BadInputTest, AWrongOptionGivesOneLineAndAFailure)
{
    // The last word of each case names it in failures. The folder given as content exists but is
    // empty.
    const std::vector<std::vector<std::string>> cases = {
        {"chess"},         {"--size", "big"}, {"--host", "nobody"},         {"--set", "NoSuchSetting=1"},
        {"--set", "Name"}, {"--frobnicate"},  {"--content", folder.Path()},
    };
    for (std::vector<std::string> command : cases)
    {
        const std::string name = command.back();
        command.insert(command.begin(), {BuildFolder() / "bin/qzgames", "--headless", "--control"});
        ChildProcess program(command);
        // `Wait` comes first, so that the program has ended and its output is complete when the
        // lines are counted.
        EXPECT_EQ(program.Wait(), 1) << name;
        EXPECT_EQ(std::ranges::count(program.ErrorOutput(), '\n'), 1) << name << ": " << program.ErrorOutput();
    }
}

TEST_F(BadInputTest, AMalformedSceneIsReportedWithItsFileAndLine)
{
    Driver game({"--host", "control"});
    const nlohmann::json request{{"do", "scene"},
                                 {"name", WriteScene("<Object name='A'>\n<Text size='big'/></Object>")}};
    EXPECT_EQ(game.SendLine(request.dump())["ok"], false);
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Odd.xml:3")));
}

TEST_F(BadInputTest, AMissingPictureIsLoggedOnceAndBrokenTextIsStillDrawn)
{
    // Two images ask for the same lost sprite, yet the log may hold just one error. The byte FF is
    // never valid in UTF-8, so the label must show the replacement character instead.
    Driver game({"--scene", WriteScene("<Object name='A' size='9'><Image sprite='T_Lost'/></Object>"
                                       "<Object name='B' size='9'><Image sprite='T_Lost'/></Object>"
                                       "<Object name='Label' size='200'><Text>\xFF</Text></Object>")});
    game.Step(2);
    game.Screenshot(folder.Path() / "odd.png");
    // Both images and the label must share a single draw call.
    EXPECT_EQ(game.Request({{"do", "stats"}})["drawCalls"], 1);
    EXPECT_EQ(game.TextOf("Label"), "\uFFFD");
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("T_Lost")));
}

} // namespace
