/*
 * Plays a short silent sound and counts in frames how long the source reports that it is playing.
 * The playback tests run with a working driver and with an absent one, and the timing must be the
 * same, since it follows game time. The last test feeds cut files to the sound itself.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace std::string_literals;

namespace
{

/// 800 samples of 16 bits at 8000 a second: six frames long.
const std::string TenthOfASecond =
    "RIFF\x64\x06\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x80\x3E\0\0\x02\0\x10\0data\x40\x06\0\0"s +
    std::string(1600, '\0');

/// The parameter is the sound driver: one that works, and one that does not exist.
class AudioSourceTest : public Testing::EngineTest, public testing::WithParamInterface<std::string>
{
protected:
    AudioSourceTest()
    {
        // The driver has to be named before the device is opened.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), true);
        Use<Audio>().SetDeviceOpener(OpenSdlAudioDevice);
        Use<Audio>().Started.Add([this](const std::string& name) { started.push_back(name); });
        const auto sound = std::make_shared<Sound>("Beep.wav", TenthOfASecond);
        sound->Name = "Beep";
        source.SetSound(sound);
    }

    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
    std::vector<std::string> started;
};

INSTANTIATE_TEST_SUITE_P(Drivers, AudioSourceTest, testing::Values("dummy", "absent"));

TEST_P(AudioSourceTest, PlaysForTheSoundsLengthOfGameTime)
{
    source.Play();
    Step(5);
    runtime->SetPaused(true);
    // A minute's worth of seconds does not pass here: 60 paused frames must leave the remaining
    // length untouched.
    Step(60);
    runtime->SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_THAT(started, testing::ElementsAre("Beep", "Beep"));
    const std::string log = LogText();
    EXPECT_EQ(log.find("No sound device") != log.npos, GetParam() == "absent");
    // The first and last match are the same, so two plays log the missing device at most once.
    EXPECT_EQ(log.find("No sound device"), log.rfind("No sound device"));
}

TEST_P(AudioSourceTest, ALoopThatIsSwitchedOffFinishesItsRound)
{
    source.Play();
    source.SetLoop(true);
    // Three rounds of six frames and two of the fourth. Three more reach frame 23, still inside
    // the round that ends at 24.
    Step(20);
    source.SetLoop(false);
    Step(3);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Sound, RefusesAFileThatEndsBeforeItsSamples)
{
    // The samples begin at byte 44, so each shorter length cuts into what comes before them.
    for (size_t length = 0; length < 44; ++length)
        EXPECT_THROW(Sound("Cut.wav", TenthOfASecond.substr(0, length)), std::runtime_error);
}

} // namespace
