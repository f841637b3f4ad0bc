#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "host/MessageHandler.h"

#include <map>

namespace Engine
{
struct SceneInfo;
}

namespace Flutter
{

using MessageDelegate = Engine::Callback<const std::string&>;
using MessageHandlerDelegate = Engine::Callback<const MessageHandler&>;

/// One message to the host.
struct VexaMessage
{
    /// Only for a reply: the id of the host's request.
    int32_t id = 0;
    std::string name;
    /// An object, or null.
    Json data;
    /// Only for a request: takes the reply.
    MessageHandlerDelegate callBack;
};

/// The one channel between the module and the host. It wraps outgoing messages in JSON envelopes, and hands each text
/// from the host to the request with its id or else to the handler of its name. Main thread only.
class VexaMessageManager : public Engine::Component
{
public:
    /// The host delivers its texts to the object of this name.
    static constexpr const char* ObjectName = "VexaMessageManager";
    static constexpr std::string_view MessagePrefix = "@VexaMessage@";

    /// Creates the channel when there is none. It outlives scene loads.
    static VexaMessageManager& Instance();
    /// Nothing to do: `Instance().Init()` is how the channel is brought into being.
    void Init() {}

    /// 1 for the first message of a run.
    static int32_t generateId();

    void SendMessageToFlutter(const std::string& text);
    /// One-way.
    void SendMsgToFlutterInput(const VexaMessage& message);
    void SendMsgToFlutterReq(const VexaMessage& message);
    void SendMsgToFlutterResp(const VexaMessage& message);

    /// The host's entry point for messages. Any failure is logged and costs only that text.
    void onFlutterMessage(std::string text);
    /// The host's entry point for raw texts.
    void onMessage(const std::string& text);

    /// A name has one handler: the first.
    void OnFlutterMsg(const std::string& name, MessageHandlerDelegate handler);
    void OffFlutterMsg(const std::string& name);

    void ShowHostMainWindow();
    void UnloadMainWindow();
    void QuitVexaWindow();

    /// Every raw text.
    Engine::Signal<const std::string&> OnMessage;
    /// Every message that is not a reply.
    Engine::Signal<const MessageHandler&> OnFlutterMessage;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void Send(std::string_view heading, const Json& envelope);
    void Route(const MessageHandler& message);
    void OnSceneLoaded(const Engine::SceneInfo& scene);

    std::map<int32_t, VexaMessage> _waitCallbackMessageMap;
    std::map<std::string, MessageHandlerDelegate> _flutterMsgMap;
    /// Texts that the simulator has yet to see. Like a real host, it never answers before the sender has returned.
    std::vector<std::string> _forSimulator;
};

} // namespace Flutter
