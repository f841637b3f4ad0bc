#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class HostPort;

struct RuntimeOptions
{
    /// The built content, with one folder for each group.
    std::filesystem::path contentFolder;
    /// The module's private storage.
    std::filesystem::path dataFolder;
    /// Overrides of the settings file. A name that the file lacks is refused.
    std::map<std::string, std::string> settings;
    /// Pixels.
    Vec2 screenSize{750, 1334};
    std::optional<uint64_t> seed;
    std::shared_ptr<HostPort> host;
};

/// One run of the engine, from start to shutdown. One can exist at a time; the thread that runs its frames is
/// the main thread.
class Runtime
{
public:
    /// Throws when the content or the settings cannot be read.
    explicit Runtime(const RuntimeOptions& options);
    /// Quits, if that has not happened, and destroys every object, task and service.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame, up to but not including drawing. `seconds` is the time since the last call: this is the only
    /// clock that the engine has. In the background, only real time moves.
    void Frame(double seconds);

    /// Queues a text for a method of a named object, for the next frame, or for a resume or the quit that comes first.
    /// Any thread may call this.
    void Post(std::string objectName, std::string method, std::string text);

    /// A resume first delivers the texts queued in the background.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);
    void Resize(Vec2 screenSize);
    void ReportLowMemory();
    /// Delivers the texts queued until then, and runs the quit hooks, once. No frame runs after it.
    void Quit();

private:
    struct Message
    {
        std::string objectName, method, text;
    };

    void DeliverMessages();
    void RunFixedSteps();
    static void Shutdown();

    std::mutex _inboxMutex;
    std::vector<Message> _inbox;
    /// Game time that the fixed steps have yet to cover, in steps.
    double _stepsOwed = 0;
    bool _paused = false;
    bool _quit = false;
};

} // namespace Engine
