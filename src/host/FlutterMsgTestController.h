#pragma once

#include "host/VexaMessageManager.h"

namespace Flutter
{

/// Plays the host's part with built-in test data, for development without the host app. It hears the module's
/// messages while the setting `HostSimulator` is on, and answers through the channel as a host would.
class FlutterMsgTestController : public Engine::Owner
{
public:
    static FlutterMsgTestController& Instance();
    FlutterMsgTestController() { Init(); }

    /// Registers the built-in handlers afresh.
    void Init();
    void OnMsg();
    void OffMsg();
    /// Replaces the name's handler.
    void AddMap(const std::string& name, MessageHandlerDelegate handler);
    void RemoveMap(const std::string& name);

    /// Takes a text that the module sends to the host.
    void onFlutterMessage(const std::string& message);

    /// Starts `testGame` as `testApp`: the message comes back as the host's order.
    void TestEntry();

    /// For its own pushes; these ids are unrelated to the module's.
    static int32_t generateId();
    /// The test user's seat; null when the room has no seat at `clientPos`.
    FlutterRoomUserInfo* TestInfo();
    static const char* GetApp();

    FlutterRoomInfo testRoomInfo;
    std::string testGame;
    std::string testApp;
    /// Kept for the test entry. The base info carries the setting `TestToken`.
    std::string testToken;
    int32_t clientPos = 0;

private:
    using Handler = void (FlutterMsgTestController::*)(const MessageHandler&);
    static const std::vector<std::pair<const char*, Handler>>& BuiltInHandlers();

    void OnSwitchScene(const MessageHandler& message);
    void OnGetBaseInfo(const MessageHandler& message);
    void OnGetUserInfo(const MessageHandler& message);
    void OnGetRoomInfo(const MessageHandler& message);
    void OnEnterRoomSuccess(const MessageHandler& message);
    void OnOpenMic(const MessageHandler& message);
    void OnTakeSeat(const MessageHandler& message);
    void LeaveUnanswered(const MessageHandler&) {}

    /// Nothing, with a line in the log, when there is no test seat.
    std::optional<uint32_t> TestUserId();
    void PushRoom();

    int32_t _id = 0;
    std::map<std::string, MessageHandlerDelegate> _flutterMsgMap;
};

} // namespace Flutter
