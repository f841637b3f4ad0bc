/*
 * Turns lines of JSON into calls on the app and writes one JSON reply for each. A request goes to
 * the first taker: the actions in this file, then the host role, then the module's own inspection.
 * Time stands still between requests; only a step or a tap runs frames, each covering a sixtieth
 * of a second.
 */
#include "qzgames/ControlChannel.h"

#include "qzgames/App.h"

#include <iostream>
#include <map>

namespace QZGames
{
namespace
{

using Json = nlohmann::json;

constexpr double FrameSeconds = 1.0 / 60;

// Throws for a missing key as well as for an unknown value. JSON numbers compare by value whatever
// their storage type, so a parsed 1 finds the key 1 in Network's table.
template <class Value>
Value Choose(const Json& request, const char* key, const std::map<Json, Value>& choices)
{
    const auto found = choices.find(request.at(key));
    if (found == choices.end())
        throw std::runtime_error("Unknown " + std::string(key) + " " + request.at(key).dump());
    return found->second;
}

void Step(App& app, const Json& request)
{
    // The default must be unsigned to pass the check below, which refuses -1, 1.5 and "3".
    const Json frames = request.value("frames", Json(1u));
    if (!frames.is_number_unsigned())
        throw std::runtime_error("\"frames\" must be a whole number, 0 or more");
    // Ends early, without an error, once a frame reports that the app is over.
    for (uint64_t left = frames; left > 0 && app.Frame(FrameSeconds); --left)
        continue;
}

void Tap(App& app, const Json& request)
{
    const std::string path = request.at("path");
    // This is a copy, since the result of Inspect is gone at the end of the statement.
    const Json matches = app.GetModule().Inspect({{"do", "tree"}, {"path", path}}).at("objects");
    if (path.empty() || matches.empty())
        throw std::runtime_error("No active object's path ends in " + path);

    const Json& centre = matches.back().at("centre");
    // Press and release each get a frame of their own, so one tap moves time on by two frames. Of
    // several matches the last is tapped.
    for (const QzPointerPhase phase : {QZ_POINTER_DOWN, QZ_POINTER_UP})
    {
        qz_pointer(app.GetModule().Handle(), phase, centre.at(0), centre.at(1));
        app.Frame(FrameSeconds);
    }
}

void Pointer(App& app, const Json& request)
{
    const auto phase = Choose<QzPointerPhase>(
        request, "phase", {{"down", QZ_POINTER_DOWN}, {"move", QZ_POINTER_MOVE}, {"up", QZ_POINTER_UP}});
    qz_pointer(app.GetModule().Handle(), phase, request.at("x"), request.at("y"));
}

void Host(App& app, const Json& request)
{
    app.GetModule().Deliver(request.at("text"));
}

void Type(App& app, const Json& request)
{
    const std::string text = request.at("text");
    qz_type(app.GetModule().Handle(), text.c_str());
}

void Key(App& app, const Json& request)
{
    qz_key(app.GetModule().Handle(),
           Choose<QzKey>(request, "key", {{"backspace", QZ_KEY_BACKSPACE}, {"enter", QZ_KEY_ENTER}}));
}

void LifeCycle(App& app, const Json& request)
{
    const auto report =
        Choose<void (*)(QzModule*)>(request, "event",
                                    {
                                        {"pause", [](QzModule* module) { qz_set_paused(module, true); }},
                                        {"resume", [](QzModule* module) { qz_set_paused(module, false); }},
                                        {"focus", [](QzModule* module) { qz_set_focused(module, true); }},
                                        {"blur", [](QzModule* module) { qz_set_focused(module, false); }},
                                        {"low-memory", qz_low_memory},
                                        {"quit", qz_quit},
                                    });
    report(app.GetModule().Handle());
}

void Network(App& app, const Json& request)
{
    qz_set_reachability(
        app.GetModule().Handle(),
        Choose<QzReachability>(request, "reach", {{0, QZ_REACH_NONE}, {1, QZ_REACH_CARRIER}, {2, QZ_REACH_LOCAL}}));
}

Json Obey(App& app, const Json& request)
{
    static const std::map<std::string, void (*)(App&, const Json&)> actions = {
        {"step", Step}, {"tap", Tap}, {"pointer", Pointer}, {"host", Host},
        {"type", Type}, {"key", Key}, {"app", LifeCycle},   {"network", Network},
    };
    if (const auto action = actions.find(request.at("do")); action != actions.end())
    {
        action->second(app, request);
        return Json::object();
    }
    // An empty answer means that the request is not the role's, so the module gets it. A "do" that
    // nobody knows therefore fails in Inspect.
    if (std::optional<Json> answer = app.GetHost().Control(request))
        return std::move(*answer);
    return app.GetModule().Inspect(request);
}

Json Answer(App& app, const std::string& line)
{
    Json answer;
    try
    {
        answer = Obey(app, Json::parse(line));
        answer["ok"] = true;
    }
    catch (const std::exception& failure)
    {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Taken after a failure too, so that notices go out with the request that caused them and do
    // not turn up in the next reply.
    const Notices notices = app.TakeNotices();
    answer["sent"] = notices.sent;
    answer["scenes"] = notices.scenes;
    answer["sounds"] = notices.sounds;
    return answer;
}

} // namespace

void ServeControlChannel(App& app, std::istream& input, std::ostream& output)
{
    // The finish is tested before reading, so the request that ends the app is still answered and
    // no further line is waited for. Invalid UTF-8 is replaced where dump would otherwise throw,
    // and endl flushes each reply to a waiting client.
    for (std::string line; !app.GetHost().IsFinished() && std::getline(input, line);)
        output << Answer(app, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

} // namespace QZGames
