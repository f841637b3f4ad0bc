/*
 * Starts the program, then drives the app either from JSON requests or by the clock until it ends.
 * Any exception becomes one line on standard error and a failing exit code.
 */
#include "qzgames/App.h"
#include "qzgames/ControlChannel.h"
#include "qzgames/Options.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace QZGames
{
namespace
{

volatile std::sig_atomic_t interrupted = 0;

void RunInRealTime(App& app)
{
    using Clock = std::chrono::steady_clock;

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = 1; });

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!interrupted)
    {
        const Clock::time_point now = Clock::now();
        if (!app.Frame(std::chrono::duration<double>(now - previous).count()))
            break;
        // Nobody reads the notices here, and they would pile up if left.
        app.TakeNotices();
        previous = now;

        // Where the display's refresh has already held the frame back, nothing is left to wait for.
        const auto period = Clock::duration(std::chrono::seconds(1)) / qz_frames_per_second(app.GetModule().Handle());
        // A quick frame sleeps until one period after the last due time. A late one moves the due
        // time to now, so lost time is not made up by a burst of frames.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace
} // namespace QZGames

int main(int count, char** arguments)
{
    // Writing to a closed connection then returns an error and does not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        if (const auto options = QZGames::ParseOptions(count, arguments))
        {
            QZGames::App app(*options);
            if (options->control)
                QZGames::ServeControlChannel(app, std::cin, std::cout);
            else
                QZGames::RunInRealTime(app);
        }
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "qzgames: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
