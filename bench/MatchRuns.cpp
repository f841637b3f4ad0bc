/*
 * Plays games through a QuickPlayer on a headless window and answers what they cost as JSON: the
 * time to enter a room, the frames and memory of one match, or the memory after each of fifty
 * short lives. The first two measurements put their own function in the player's Frame hook, and
 * that function passes each frame through RunFrame, which times the module's part. MatchBench
 * reads the results by key, so both sides must agree on the names.
 */
#include "MatchRuns.h"

#include "Measure.h"
#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlWindow.h"
#include "system/QuickPlayer.h"

namespace Bench
{
namespace
{

using Testing::QuickPlayer;

constexpr double FrameSeconds = 1.0 / 60;
/// Three minutes hold a dozen or more shots of Billiards and every kind of banner; memory is read after the first 30 s.
constexpr int MatchFrames = 180 * 60;
// 1800 of the 10800 frames of a match.
constexpr int FramesBeforeMemory = 30 * 60;

void Draw(Engine::SdlWindow& window)
{
    window.Show();
    window.Finish();
}

/// Answers the milliseconds of the module's own part. The host's and the server's are left out.
double RunFrame(QZGames::App& app, Engine::SdlWindow& window, double seconds = FrameSeconds)
{
    // The host goes before the module's frame and the notices are taken after it; both stay
    // outside the timed block.
    app.GetHost().BeforeFrame(app.GetModule(), seconds);
    const double milliseconds = Milliseconds([&] {
        qz_frame(app.GetModule().Handle(), seconds);
        Draw(window);
    });
    app.TakeNotices();
    return milliseconds;
}

} // namespace

nlohmann::json MeasureStartUp(const std::string& game, const std::filesystem::path& data)
{
    Engine::SdlWindow window({.headless = true});
    QZGames::Options options = QuickPlayer::OptionsFor(game, data);
    options.control = false;
    QuickPlayer player(options);
    // Draws once before the clock starts, so the window's first drawing is not charged to the
    // start-up.
    Draw(window);

    // On the real clock, so that any wait counts in full.
    int frames = 0;
    double last = 0;
    player.Frame = [&] {
        // Each frame is told how long the one before it took, host included. The old value is read
        // before the new one is stored: after a frame of 20 ms the next gets 0.02 s, and the first
        // gets 0.
        last = Milliseconds([&] { RunFrame(player.GetApp(), window, last / 1000); });
        ++frames;
    };
    const double milliseconds = Milliseconds([&] { player.EnterRoom(); });
    return {{"milliseconds", milliseconds}, {"frames", frames}};
}

nlohmann::json MeasureMatch(const std::string& game, const std::filesystem::path& data)
{
    Engine::SdlWindow window({.headless = true});
    QuickPlayer player(QuickPlayer::OptionsFor(game, data));
    // Entering the room and starting the match use this hook, which drops the times, so the lists
    // below hold frames of play alone.
    player.Frame = [&] { RunFrame(player.GetApp(), window); };
    player.EnterRoom();
    player.StartMatch();

    std::vector<double> whole;
    std::vector<double> alone;
    std::vector<size_t> drawCalls;
    player.Frame = [&] {
        whole.push_back(RunFrame(player.GetApp(), window));
        // Read before the extra Submit below, so the count belongs to the frame just drawn.
        drawCalls.push_back(Engine::Use<Engine::Renderer>().DrawCalls());
        // Sample k is taken right after whole[(k + 1) * AloneStride - 1]. ReportFrames pairs the
        // two lists by this rule.
        if (whole.size() % AloneStride == 0)
            alone.push_back(Milliseconds([&] {
                Engine::Use<Engine::Renderer>().Submit(window);
                window.Finish();
            }));
    };
    player.Play(FramesBeforeMemory);
    const double megabytes = ResidentMegabytes();
    // Plays the other 9000 frames, so that the second reading shows growth over the rest of the
    // match.
    player.Play(MatchFrames - FramesBeforeMemory);
    return {{"whole", whole},
            {"alone", alone},
            {"drawCalls", drawCalls},
            {"megabytes", megabytes},
            {"lastMegabytes", ResidentMegabytes()}};
}

nlohmann::json MeasureLives(const std::filesystem::path& data)
{
    std::vector<double> megabytes;
    for (int life = 0; life < 50; ++life)
    {
        {
            // The inner block ends the player and then the window before memory is read, so the
            // figure shows what a finished life leaves behind.
            Engine::SdlWindow window({.headless = true});
            // Even lives play ludo and odd ones billiards, 25 of each.
            QuickPlayer player(QuickPlayer::OptionsFor(life % 2 ? "billiards" : "ludo", data));
            player.EnterRoom();
            Draw(window);
            player.StartMatch();
            player.Play(120);
            Draw(window);
        }
        megabytes.push_back(ResidentMegabytes());
    }
    return megabytes;
}

} // namespace Bench
