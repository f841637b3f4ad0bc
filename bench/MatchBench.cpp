// Start-up, memory and frame times of both games, against a bare window and against their own batches.

#include "MatchRuns.h"
#include "Measure.h"

#include <fmt/format.h>

#include <cstdio>

namespace
{

using namespace Bench;
using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int StartUpRuns = 7;
constexpr int MatchRuns = 3;
// Two seconds at 60 frames a second. For billiards, draw calls and batch costs are judged over
// this opening stretch alone.
constexpr size_t BreakFrames = 120;

// Report clears this on the first figure over its budget, and main turns it into the exit code.
bool withinBudgets = true;

void Report(std::string_view name, const std::string& figures, double value, double most)
{
    fmt::print("  {:<24}{} = {:.2f} (at most {}){}\n", name, figures, value, most, value <= most ? "" : "  OVER");
    // The next figure may take many runs, so this one is shown at once.
    std::fflush(stdout);
    // A later figure within its budget cannot undo an earlier miss. A value that is not a number
    // fails the comparison and counts as over.
    withinBudgets = withinBudgets && value <= most;
}

/// Runs a program of this one's folder, and reads what it prints.
Json Run(const std::string& program, const std::string& arguments = "")
{
    // The path goes through the environment and is quoted in the command, so the shell does not
    // split a folder name with spaces. The arguments are left unquoted, so that "start ludo"
    // becomes two words.
    setenv("QZ_PROGRAM", (fs::canonical("/proc/self/exe").parent_path() / program).c_str(), 1);
    FILE* output = popen(("\"$QZ_PROGRAM\" " + arguments + " 2>/dev/null").c_str(), "r");
    // With false as the last argument, bad output gives a discarded value instead of an exception,
    // so the test below handles it together with a failed exit.
    Json result = output ? Json::parse(output, nullptr, false) : Json();
    // pclose waits for the program and gives its exit status, so a run that printed good JSON but
    // failed is still refused.
    if (!output || pclose(output) != 0 || result.is_discarded())
        throw std::runtime_error("Run `" + program + " " + arguments + "` to see why it failed");
    return result;
}

/// Other load on the machine only ever adds time, so the quickest of several runs is the true cost.
void KeepLeast(Json& least, const Json& run)
{
    // A null means no run has been kept yet. After that numbers are compared one by one, at any
    // depth, so the result can mix runs: [3, 9] and then [5, 4] leave [3, 4]. Arrays are compared
    // up to the shorter length.
    if (least.is_null())
        least = run;
    else if (run.is_number())
        least = std::min(least, run);
    else if (run.is_object())
        for (const auto& [key, value] : run.items())
            KeepLeast(least[key], value);
    else
        for (size_t i = 0; i < std::min(least.size(), run.size()); ++i)
            KeepLeast(least[i], run[i]);
}

// The last two lists are copies because billiards cuts them down; the whole match stays available
// for the worst frame.
void ReportFrames(const std::string& game, const std::vector<double>& whole, std::vector<double> alone,
                  std::vector<size_t> drawCalls)
{
    if (game == "billiards")
    {
        alone.resize(BreakFrames / AloneStride);
        drawCalls.resize(BreakFrames);
    }
    const auto most = std::ranges::max_element(drawCalls);
    Report(game == "billiards" ? "draw calls of the break:" : "draw calls of a frame:",
           fmt::format("(frame {}, the most)", most - drawCalls.begin()), static_cast<double>(*most), 24);
    std::vector<double> matching;
    // The batches were timed after every AloneStride-th frame, so only those frames are compared.
    // With a stride of 10, the first sample belongs to whole[9], the second to whole[19].
    for (size_t i = 1; i <= alone.size(); ++i)
        matching.push_back(whole[i * AloneStride - 1]);
    Report(game == "billiards" ? "break / batches alone:" : "frame / batches alone:",
           fmt::format("{:.2f} / {:.2f} ms", Median(matching), Median(alone)), Median(matching) / Median(alone), 1.25);

    // Taken over the full match for both games, not just the break.
    const auto worst = std::ranges::max_element(whole);
    Report(
        "worst / median frame:",
        fmt::format("(frame {} of {}) {:.2f} / {:.2f} ms", worst - whole.begin(), whole.size(), *worst, Median(whole)),
        *worst / Median(whole), 4);
}

void ReportGame(const std::string& game)
{
    fmt::print("A match of {}\n", game);
    Json bare;
    Json start;
    // The two programs take turns, so that a busy spell on the machine weighs on both.
    for (int run = 0; run < StartUpRuns; ++run)
    {
        KeepLeast(bare, Run("bare_window"));
        KeepLeast(start, Run("bench_match", "start " + game));
    }
    // A key that a run did not print is null here, and the conversion throws, which ends the
    // program through main's handler.
    const double startTime = start["milliseconds"];
    const double bareTime = bare["milliseconds"];
    Report("start-up / bare window:",
           fmt::format("({} frames) {:.0f} / {:.0f} ms", start["frames"].dump(), startTime, bareTime),
           startTime / bareTime, 2);

    Json match;
    for (int run = 0; run < MatchRuns; ++run)
        KeepLeast(match, Run("bench_match", "match " + game));
    const double memory = match["megabytes"];
    const double bareMemory = bare["megabytes"];
    // The budget applies to the earlier reading less the bare window. The reading at the end of
    // the match is printed beside it and not judged.
    Report("memory - bare window:",
           fmt::format("{:.0f} - {:.0f} MB (after 3 minutes {:.1f})", memory, bareMemory,
                       match["lastMegabytes"].get<double>() - bareMemory),
           memory - bareMemory, 64);
    ReportFrames(game, match["whole"], match["alone"], match["drawCalls"]);
}

void ReportLives()
{
    fmt::print("Fifty lives of the module\n");
    const std::vector<double> memory = Run("bench_match", "lives");
    // Index 4 is the fifth life, so whatever the first lives load once and keep is already in the
    // base. At 100 MB there, the last may reach 105 MB.
    Report("last / fifth:", fmt::format("{:.0f} / {:.0f} MB", memory.back(), memory[4]), memory.back() / memory[4],
           1.05);
}

Json Measure(const std::string& what, const std::string& game)
{
    // The process id keeps runs that overlap out of each other's data.
    const fs::path data = fs::temp_directory_path() / fmt::format("qzgames-bench-{}", getpid());
    Json result = what == "start"   ? MeasureStartUp(game, data)
                  : what == "match" ? MeasureMatch(game, data)
                                    : MeasureLives(data);
    remove_all(data);
    return result;
}

} // namespace

/// With `start GAME`, `match GAME` or `lives` it takes that one measurement and prints it as JSON.
int main(int count, char** arguments)
try
{
    // The full benchmark starts programs with these arguments through Run, so each measurement
    // gets a fresh process and inherits no memory or loaded driver from the one before.
    if (count > 1)
    {
        fmt::print("{}\n", Measure(arguments[1], count > 2 ? arguments[2] : "ludo").dump());
        return EXIT_SUCCESS;
    }
    ReportGame("ludo");
    ReportGame("billiards");
    ReportLives();
    return withinBudgets ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& failure)
{
    // Goes to the error stream, which Run discards; that is why its own message says to run the
    // command by hand.
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
