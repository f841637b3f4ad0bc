/*
 * Checks how the audio manager shares, stops and discards its sources. The fixture counts every
 * start that the engine's audio announces and looks at the sources under the manager's sound root,
 * so a test can tell a sound that was started again from one that merely went on playing. Named
 * sounds, music and one-shots are told apart by what a stop or the end of the clip leaves behind.
 */
#include "frame/audio/AudioMgr.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "support/frame/FrameTest.h"

#include <algorithm>

using namespace QZFrame;

namespace
{

constexpr const char* Clip = "A_Game_DiceRoll";
constexpr int LongerThanTheClip = 180;

class AudioMgrTest : public Testing::FrameTest
{
protected:
    AudioMgrTest() : FrameTest({.game = "ludo"})
    {
        Engine::Use<Engine::Audio>().Started.Add([this](const std::string&) { ++started; });
    }

    // Fetched anew at each call, because one-shots add sources and take them away again.
    auto Sources() const { return audio.GetObject().At("SoundRoot").Components(); }
    auto Playing() const
    {
        // The cast to a reference throws if anything but an audio source sits on the sound root.
        return std::ranges::count_if(Sources(), [](Engine::Component& source) {
            return dynamic_cast<Engine::AudioSource&>(source).IsPlaying();
        });
    }

    AudioMgr& audio = *QZEntry::Audio;
    int started = 0;
};

TEST_F(AudioMgrTest, ANamedSoundIsNeverDoubled)
{
    audio.PlaySound(Clip);
    audio.PlaySound(Clip);
    EXPECT_EQ(started, 1);
    Step(LongerThanTheClip);
    audio.PlaySound(Clip, true);
    Step(LongerThanTheClip);
    // Still two after the clip's length: a looping sound goes round without being announced again.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(Playing(), 1);
    audio.StopSound("Never played");
    audio.StopSound(Clip);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioMgrTest, OneShotsOverlapOutliveStopAllAndRemoveThemselves)
{
    audio.PlayMusic(Clip);
    audio.PlaySound(Clip, true);
    const size_t lasting = Sources().size();
    audio.PlaySoundEx(Clip);
    audio.PlaySoundEx(Clip, true);
    audio.PlaySoundEx("No such clip");
    audio.PlaySoundEx("No such clip");
    EXPECT_EQ(TakeErrors().size(), 1u);
    audio.StopAllSound();
    // The music and both one-shots go on; only the looping named sound has stopped.
    EXPECT_EQ(Playing(), 3);
    Step(LongerThanTheClip);
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(Sources().size(), lasting);
}

} // namespace
