#pragma once

#include "qzgames/App.h"
#include "qzgames/Options.h"

#include <functional>

namespace Testing
{

/// The desktop host in this very process, with a user who plays promptly and without thought. For the soak test and the
/// benchmarks, which watch the process itself. A wait that runs out throws.
class QuickPlayer
{
public:
    /// Headless, seeded, and on a stepped clock.
    static QZGames::Options OptionsFor(const std::string& game, const std::filesystem::path& dataFolder);

    explicit QuickPlayer(QZGames::Options options);

    QZGames::App& GetApp() { return _app; }
    /// Runs one frame; a caller may put its own in its place.
    std::function<void()> Frame = [this] { _app.Frame(1.0 / 60); };

    void EnterRoom();
    /// Presses Start, and waits for the user's first turn.
    void StartMatch();
    /// Takes each of the user's turns for this many frames. In Billiards the first is the break.
    void Play(int frames);

private:
    /// The topmost active object whose path ends so, or null.
    nlohmann::json Find(const std::string& path);
    void Await(const std::string& path);
    bool Tap(const std::string& path);
    void PullThePowerBar();
    void Touch(QzPointerPhase phase, float x, float y);

    QZGames::Options _options;
    QZGames::App _app;
    bool _isLudo;
    /// Of those that `Play` was asked for.
    int _framesLeft = 0;
};

} // namespace Testing
