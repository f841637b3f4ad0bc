/*
 * Plays a game in process by looking up objects by path and touching their screen positions.
 * Waiting, tapping and dragging all advance the app through the replaceable `Frame`, so nothing
 * progresses unless a method here runs frames. `EnterRoom` must come before `StartMatch`, and that
 * before `Play`, as each waits for what the next one touches.
 */
#include "system/QuickPlayer.h"

namespace Testing
{
namespace
{

constexpr const char* RollButton = "Player0/Widget/Roll/RollBtn";

} // namespace

QZGames::Options QuickPlayer::OptionsFor(const std::string& game, const std::filesystem::path& dataFolder)
{
    QZGames::Options options{
        .game = game, .language = "en", .dataFolder = dataFolder, .seed = 1, .headless = true, .control = true};
    options.seats = {options.user, QZServer::FirstBotId};
    if (game == "ludo")
        options.seats.insert(options.seats.end(), {QZServer::FirstBotId + 1, QZServer::FirstBotId + 2});
    options.ludo.startSteps = {-1, 3, 18, 44};
    return options;
}

QuickPlayer::QuickPlayer(QZGames::Options options)
    : _options(std::move(options)), _app(_options), _isLudo(_options.game == "ludo")
{
}

void QuickPlayer::EnterRoom()
{
    Await(_isLudo ? "StartBtn" : "BtnStart");
}

void QuickPlayer::StartMatch()
{
    Tap(_isLudo ? "StartBtn" : "BtnStart");
    Await(_isLudo ? RollButton : "GuideLine");
}

void QuickPlayer::Play(int frames)
{
    constexpr int FramesBetweenLooks = 20;
    // The budget is tested only between looks, and touches spend it too. `Play(50)` without a
    // touch runs 60 frames.
    for (_framesLeft = frames; _framesLeft > 0;)
    {
        // Short-circuiting allows one successful tap a look: the roll button is tried only if
        // neither of the others is found.
        if (_isLudo)
            Tap("P_Game_SelectPoint(Clone)") || Tap("FlickerImage") || Tap(RollButton);
        else if (!Find("PlayerContainer/Player1/Light").is_null() && !Find("GuideLine").is_null())
            PullThePowerBar();
        for (int frame = 0; frame < FramesBetweenLooks; ++frame, --_framesLeft)
            Frame();
    }
}

nlohmann::json QuickPlayer::Find(const std::string& path)
{
    const nlohmann::json matches = _app.GetModule().Inspect({{"do", "tree"}, {"path", path}}).at("objects");
    return matches.empty() ? nlohmann::json() : matches.back();
}

void QuickPlayer::Await(const std::string& path)
{
    for (int frame = 0; Find(path).is_null(); ++frame)
    {
        // Gives up after about a minute of game time, counted in frames at 60 a second.
        if (frame > 60 * 60)
            throw std::runtime_error(path + " never appeared");
        Frame();
    }
}

bool QuickPlayer::Tap(const std::string& path)
{
    const nlohmann::json object = Find(path);
    if (object.is_null())
        return false;
    // Both phases use the centre found before the press, even if the object moves in between.
    for (const QzPointerPhase phase : {QZ_POINTER_DOWN, QZ_POINTER_UP})
        Touch(phase, object["centre"][0], object["centre"][1]);
    return true;
}

void QuickPlayer::PullThePowerBar()
{
    // Drags from the bar's top to a tenth of its height below its bottom: with bottom 100 and
    // height 200, y goes 300, 280, 80, 80.
    const auto [left, bottom, width, height] = Find("Power/PowerValue").at("rect").get<std::array<float, 4>>();
    const float x = left + width / 2;
    Touch(QZ_POINTER_DOWN, x, bottom + height);
    Touch(QZ_POINTER_MOVE, x, bottom + height * 0.9f);
    Touch(QZ_POINTER_MOVE, x, bottom - height * 0.1f);
    Touch(QZ_POINTER_UP, x, bottom - height * 0.1f);
}

void QuickPlayer::Touch(QzPointerPhase phase, float x, float y)
{
    // Each phase gets a frame of its own, so a tap costs two frames and a pull four.
    qz_pointer(_app.GetModule().Handle(), phase, x, y);
    Frame();
    --_framesLeft;
}

} // namespace Testing
