#pragma once

#include "support/ChildProcess.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace Testing
{

/// Runs the real `qzgames --headless --control` and talks to it over its control channel.
/// A request that is refused, or a program that dies, throws with the end of the log.
class Driver
{
public:
    enum class Surface
    {
        Headless,
        Window
    };

    /// The spinner that covers the screen while the module reconnects.
    static constexpr const char* RelinkSpinner = "P_QZTcpRelinkLoading(Clone)";

    /// The module's private storage is a fresh folder unless `options` name one.
    explicit Driver(std::vector<std::string> options = {}, const std::vector<std::string>& environment = {},
                    Surface surface = Surface::Headless);

    /// Sends any line and returns the answer, even a refusal.
    nlohmann::json SendLine(const std::string& line);
    nlohmann::json Request(const nlohmann::json& request);

    void Step(int frames = 1);
    /// Steps a few frames at a time until the condition holds. False if it does not within that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 60);
    [[nodiscard]] bool StepUntilShown(const std::string& path, double seconds = 60);
    [[nodiscard]] bool StepUntilGone(const std::string& path, double seconds = 60);

    void Tap(const std::string& path);
    /// `phase` is "down", "move" or "up"; pixels count from the bottom left.
    void Pointer(const std::string& phase, double x, double y);
    void Type(const std::string& text);
    /// Delivers a text as the host would, on the next frame.
    void Host(const std::string& text);
    /// "pause", "resume", "focus", "blur", "low-memory" or "quit".
    void App(const std::string& event);
    void Screenshot(const std::filesystem::path& file);

    /// Every active object, in drawing order.
    nlohmann::json Tree();
    /// The topmost active object whose path ends so, or null.
    nlohmann::json Find(const std::string& path);
    bool IsShown(const std::string& path) { return !Find(path).is_null(); }
    /// Empty if there is no such object.
    std::string TextOf(const std::string& path);

    /// What the answers have reported so far, in order. A test may clear them.
    std::vector<std::string> sent;
    std::vector<std::string> scenes;
    std::vector<std::string> sounds;
    /// The envelopes in `sent` that have this "name".
    std::vector<nlohmann::json> SentNamed(const std::string& name) const;

    std::string Log() const { return _program.ErrorOutput(); }
    /// The log's error lines.
    std::vector<std::string> Errors() const;
    /// Ends the input and returns the exit status, which is not 0 if a sanitizer found a leak.
    int Finish() { return _program.Wait(); }
    /// Quits the app, then ends the input as above.
    int QuitApp();

private:
    [[noreturn]] void Fail(const std::string& reason) const;

    TempFolder _data;
    ChildProcess _program;
};

} // namespace Testing
