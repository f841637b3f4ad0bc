/*
 * Controls the game program from a test by writing one JSON request per line and reading one JSON
 * line back. SendLine does the exchange and appends the messages, scenes and sounds named in each
 * answer to running lists. Request adds the rule that a refusal fails the test, and the taps,
 * steps and queries are thin layers over it. Time in the program is counted in frames, which the
 * tests ask for explicitly.
 */
#include "support/Driver.h"

#include <algorithm>
#include <sstream>

namespace Testing
{
namespace
{

using Json = nlohmann::json;

std::vector<std::string> CommandLine(std::vector<std::string> options, const std::filesystem::path& data,
                                     Driver::Surface surface)
{
    // Only the separate word counts as given by the test. Otherwise the program gets this driver's
    // own temporary folder.
    if (std::ranges::find(options, "--data-dir") == options.end())
        options.insert(options.end(), {"--data-dir", data});
    if (surface == Driver::Surface::Headless)
        options.emplace_back("--headless");
    // Goes in front last, because ChildProcess takes the first word as the program.
    options.insert(options.begin(), {BuildFolder() / "bin/qzgames", "--control"});
    return options;
}

void Collect(const Json& names, std::vector<std::string>& list)
{
    list.insert(list.end(), names.begin(), names.end());
}

} // namespace

Driver::Driver(std::vector<std::string> options, const std::vector<std::string>& environment, Surface surface)
    : _program(CommandLine(std::move(options), _data.Path(), surface), environment)
{
}

Json Driver::SendLine(const std::string& line)
{
    // Both a failed write and an end of output mean that the program is gone, so waiting for its
    // status cannot hang on a live one. An answer with "ok" false is returned as it is, for tests
    // that expect a refusal.
    const auto reply = _program.WriteLine(line) ? _program.ReadLine() : std::nullopt;
    if (!reply)
        Fail("qzgames ended with status " + std::to_string(_program.Wait()) + " before answering " + line);
    Json answer = Json::parse(*reply);
    Collect(answer.at("sent"), sent);
    Collect(answer.at("scenes"), scenes);
    Collect(answer.at("sounds"), sounds);
    return answer;
}

int Driver::QuitApp()
{
    // The stand-in host may end the program before it answers, when it hears the module quit the room.
    if (_program.WriteLine(Json{{"do", "app"}, {"event", "quit"}}.dump()))
        if (const auto reply = _program.ReadLine())
            Collect(Json::parse(*reply).at("sent"), sent);
    return _program.Wait();
}

Json Driver::Request(const Json& request)
{
    Json answer = SendLine(request.dump());
    if (answer.at("ok") != true)
        Fail(request.dump() + " was refused: " + answer.value("error", ""));
    return answer;
}

void Driver::Step(int frames)
{
    Request({{"do", "step"}, {"frames", frames}});
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds)
{
    constexpr int stride = 6;
    // Tests the condition before each stride, at 60 frames to the second. One second allows ten
    // strides of 6, with a last test at frame 60; zero seconds still tests once.
    for (int frame = 0; !condition(); frame += stride)
    {
        if (frame >= seconds * 60)
            return false;
        Step(stride);
    }
    return true;
}

bool Driver::StepUntilShown(const std::string& path, double seconds)
{
    return StepUntil([&] { return IsShown(path); }, seconds);
}

bool Driver::StepUntilGone(const std::string& path, double seconds)
{
    return StepUntil([&] { return !IsShown(path); }, seconds);
}

void Driver::Tap(const std::string& path)
{
    Request({{"do", "tap"}, {"path", path}});
}

void Driver::Pointer(const std::string& phase, double x, double y)
{
    Request({{"do", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}});
}

void Driver::Type(const std::string& text)
{
    Request({{"do", "type"}, {"text", text}});
}

void Driver::Host(const std::string& text)
{
    Request({{"do", "host"}, {"text", text}});
}

void Driver::App(const std::string& event)
{
    Request({{"do", "app"}, {"event", event}});
}

void Driver::Screenshot(const std::filesystem::path& file)
{
    Request({{"do", "screenshot"}, {"file", file.string()}});
}

Json Driver::Tree()
{
    return std::move(Request({{"do", "tree"}}).at("objects"));
}

Json Driver::Find(const std::string& path)
{
    const Json matches = std::move(Request({{"do", "tree"}, {"path", path}}).at("objects"));
    // The last match wins when several objects share the path, and a null value means that there
    // was none.
    return matches.empty() ? Json() : matches.back();
}

std::string Driver::TextOf(const std::string& path)
{
    const Json object = Find(path);
    // A missing object and one without text both give an empty string.
    return object.is_null() ? "" : object.value("text", "");
}

std::vector<Json> Driver::SentNamed(const std::string& name) const
{
    std::vector<Json> envelopes;
    // Parsing is told not to throw, so a message that is not JSON yields a value that is no object
    // and is skipped.
    for (const std::string& text : sent)
        if (Json envelope = Json::parse(text, nullptr, false); envelope.is_object() && envelope["name"] == name)
            envelopes.push_back(std::move(envelope));
    return envelopes;
}

std::vector<std::string> Driver::Errors() const
{
    std::vector<std::string> errors;
    std::istringstream log(Log());
    for (std::string line; std::getline(log, line);)
        if (line.starts_with("[error] "))
            errors.push_back(line);
    return errors;
}

void Driver::Fail(const std::string& reason) const
{
    constexpr size_t tail = 8000;
    const std::string log = Log();
    // Keeps the last 8000 bytes: a log of 10000 is cut at 2000. The minimum stops the unsigned
    // subtraction from wrapping when the log is shorter.
    throw std::runtime_error(reason + "\nThe log ends:\n" + log.substr(log.size() - std::min(log.size(), tail)));
}

} // namespace Testing
