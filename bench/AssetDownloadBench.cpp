// How fast the module's download queue fetches a store of files while it runs at 60 frames a second, against
// curl with as many transfers at once, and whether its memory grows with the size of the files.

#include "Measure.h"
#include "assets/update/Downloader.h"
#include "assets/versions/AssetBundleUtility.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/log/QZLog.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace
{

namespace fs = std::filesystem;
using namespace QZFrame;
using Clock = std::chrono::steady_clock;

constexpr int64_t StoreBytes = int64_t{100} << 20;
constexpr int Transfers = 5;
constexpr int Runs = 3;
constexpr auto FrameTime = std::chrono::microseconds(16'667);

/// A folder that goes with this object.
struct Folder
{
    Folder() : path(fs::temp_directory_path() / fmt::format("qzgames-bench-{}", std::random_device()()))
    {
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

struct StoreFile
{
    std::string name;
    std::string hash;
    int64_t length = 0;
};

/// Files of random bytes, StoreBytes in all, written a block at a time so that making them takes little memory.
std::vector<StoreFile> MakeStore(const fs::path& folder, int count)
{
    std::mt19937_64 random(count);
    std::vector<uint64_t> block(1 << 14);
    std::vector<StoreFile> files;
    for (int index = 0; index < count; ++index)
    {
        const std::string name = fmt::format("f{:03}.dat", index);
        std::ofstream stream(folder / name, std::ios::binary);
        for (int64_t left = StoreBytes / count; left > 0;)
        {
            std::ranges::generate(block, std::ref(random));
            const auto size = std::min<int64_t>(left, std::ssize(block) * 8);
            stream.write(reinterpret_cast<const char*>(block.data()), size);
            left -= size;
        }
        stream.close();
        files.push_back({name, AssetBundlesTool::AssetBundleUtility::GetFileCRC32Hash(folder / name),
                         static_cast<int64_t>(file_size(folder / name))});
    }
    return files;
}

/// The development server in a process of its own, whose memory does not count, serving the folder as bundles.
class FileServer
{
public:
    explicit FileServer(const fs::path& folder)
    {
        int output[2];
        if (pipe(output) != 0)
            throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = QZ_BIN_DIR "/qzserver";
        const std::string bundles = folder.string();
        std::string port = "0";
        std::string bundlesOption = "--bundles";
        std::string portOption = "--port";
        std::vector<char*> arguments{
            program.data(), portOption.data(), port.data(), bundlesOption.data(), const_cast<char*>(bundles.c_str()),
            nullptr};
        const int failure = posix_spawn(&_id, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        std::string line;
        for (char letter = 0; failure == 0 && read(output[0], &letter, 1) == 1 && letter != '\n';)
            line += letter;
        close(output[0]);
        if (!line.ends_with("/Entry"))
            throw std::runtime_error("qzserver did not start");
        _base = line.substr(0, line.size() - 6);
    }
    ~FileServer()
    {
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }
    std::string Url(const std::string& name) const { return _base + "/bundles/" + name; }

private:
    pid_t _id = 0;
    std::string _base;
};

double TimeCurl(const FileServer& server, const std::vector<StoreFile>& files, const fs::path& into)
{
    const fs::path config = into / "curl.conf";
    {
        std::ofstream lines(config);
        for (const StoreFile& file : files)
            lines << "url = \"" << server.Url(file.name) << "\"\noutput = \"" << (into / file.name).string() << "\"\n";
    }
    const std::string command =
        fmt::format("curl --silent --no-progress-meter --fail --parallel --parallel-max {} --config '{}' >/dev/null",
                    Transfers, config.string());
    const double milliseconds = Milliseconds([&] {
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("curl failed");
    });
    for (const StoreFile& file : files)
        fs::remove(into / file.name);
    return milliseconds;
}

struct ModuleRun
{
    double milliseconds = 0;
    double longestFrame = 0;
};

/// The queue on a running engine, one frame every 1/60 s of real time.
ModuleRun TimeModule(const FileServer& server, const std::vector<StoreFile>& files, const fs::path& into)
{
    Engine::Runtime runtime({.contentFolder = QZ_CONTENT_DIR, .dataFolder = into});
    QZLog::EnableLog = false;
    Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
    QZEntry::Event = EventMgr::Instance();
    auto& downloader = Engine::Object::Create("Updater").Add<AssetBundlesTool::Downloader>();
    bool finished = false;
    bool failed = false;
    downloader.onFinished = [&] { finished = true; };
    downloader.onFailed = [&](const AssetBundlesTool::Download&) { failed = true; };

    ModuleRun run;
    run.milliseconds = Milliseconds([&] {
        for (const StoreFile& file : files)
            downloader.AddDownload(server.Url(file.name), file.name, into / file.name, file.hash, file.length);
        downloader.StartDownload();
        // The handlers set the flags during a frame.
        const auto isOver = [&] { return finished || failed; };
        for (auto next = Clock::now() + FrameTime; !isOver(); next += FrameTime)
        {
            run.longestFrame = std::max(run.longestFrame, Milliseconds([&] { runtime.Frame(1.0 / 60); }));
            std::this_thread::sleep_until(next);
        }
    });
    if (failed)
        throw std::runtime_error("A download failed");
    for (const StoreFile& file : files)
        fs::remove(into / file.name);
    return run;
}

/// Peak resident memory so far, in megabytes.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// The peak of one download of the store in files of this count, in megabytes above the memory before it.
double PeakOfModule(const FileServer& server, const fs::path& store, const fs::path& into, int count)
{
    for (const auto& entry : std::vector<fs::directory_entry>(fs::directory_iterator(store), {}))
        fs::remove(entry.path());
    const std::vector<StoreFile> files = MakeStore(store, count);
    std::ofstream("/proc/self/clear_refs") << "5"; // Resets the peak to the memory in use now.
    const double before = PeakMegabytes();
    TimeModule(server, files, into);
    return PeakMegabytes() - before;
}

} // namespace

int main()
{
    Folder store;
    Folder downloads;
    const FileServer server(store.path);
    const std::vector<StoreFile> small = MakeStore(store.path, 200);

    std::vector<double> curl;
    std::vector<double> module;
    double longestFrame = 0;
    for (int run = 0; run < Runs; ++run)
    {
        curl.push_back(TimeCurl(server, small, downloads.path));
        const ModuleRun timed = TimeModule(server, small, downloads.path);
        module.push_back(timed.milliseconds);
        longestFrame = std::max(longestFrame, timed.longestFrame);
    }
    const double ratio = Median(module) / Median(curl);
    fmt::print("200 files, 100 MB: curl --parallel-max {} {:.0f} ms, the module at 60 frames a second {:.0f} ms, "
               "{:.2f} times as long (budget: at most 2); longest frame {:.1f} ms\n",
               Transfers, Median(curl), Median(module), ratio, longestFrame);

    // The web thread reads ahead by a bounded amount, so no file size takes more than a small constant.
    constexpr double MostMegabytes = 40;
    std::vector<double> peaks;
    for (const int count : {200, 4, 1})
        peaks.push_back(PeakOfModule(server, store.path, downloads.path, count));
    fmt::print("Peak memory of the download in files of 0.5, 25 and 100 MB: {:.1f}, {:.1f} and {:.1f} MB more than "
               "before (budget: at most {:.0f} MB for any size)\n",
               peaks[0], peaks[1], peaks[2], MostMegabytes);
    return ratio <= 2 && std::ranges::max(peaks) <= MostMegabytes ? EXIT_SUCCESS : EXIT_FAILURE;
}
