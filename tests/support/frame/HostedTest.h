#pragma once

#include "engine/platform/Platform.h"
#include "support/frame/FrameTest.h"

#include <nlohmann/json.hpp>

namespace Testing
{

/// A frame inside a host, whose part the test plays.
class HostedTest : public FrameTest
{
protected:
    using Json = nlohmann::ordered_json;

    explicit HostedTest(QZFrame::RunModeType mode = QZFrame::RunModeType::Qazzo)
        : FrameTest({.game = "ludo", .runType = mode})
    {
        Engine::Use<Engine::Platform>().Host = _port;
    }

    /// The envelopes that the module has sent since the last call.
    std::vector<Json> TakeSent() { return std::exchange(_port->sent, {}); }

    /// Delivers a text by the host's own route, which takes a frame.
    void Say(const std::string& text)
    {
        runtime->Post("VexaMessageManager", "onFlutterMessage", text);
        Step();
    }
    void Push(const char* name, const Json& data) { Say(Json{{"name", name}, {"data", data}}.dump()); }
    void Answer(const Json& request, const Json& data) { Say(Json{{"id", request.at("id")}, {"data", data}}.dump()); }

    static Json BaseInfo(const std::string& token)
    {
        return {{"gameName", "ludo"}, {"userId", 7},    {"roomId", 42},       {"roomName", "Room"},
                {"token", token},     {"lan", "en"},    {"direction", "ltr"}, {"multiple", "100"},
                {"env", "0"},         {"app", "qazzo"}, {"appVersion", "1"},  {"apiVersion", "1"}};
    }

private:
    struct Port : Engine::HostPort
    {
        void SendMessage(const std::string& text) override { sent.push_back(Json::parse(text)); }

        std::vector<Json> sent;
    };

    std::shared_ptr<Port> _port = std::make_shared<Port>();
};

} // namespace Testing
