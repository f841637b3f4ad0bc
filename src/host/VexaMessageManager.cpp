/*
 * Carries text between the module and its host. Outgoing messages are wrapped in an envelope,
 * logged with their secrets masked and passed to the host port. Incoming text arrives at
 * `HostCalls`, is parsed, and goes either to the request that waits under its id, or to the
 * handler of its name and then to the `OnFlutterMessage` listeners. The current channel and the id
 * counter live in `Bridge`, so the ids keep counting when one channel is destroyed and the next
 * `Instance()` call builds another.
 */
#include "host/VexaMessageManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "frame/log/QZLog.h"
#include "host/FlutterData.h"
#include "host/FlutterMsgTestController.h"
#include "host/FlutterToVexaManager.h"
#include "host/MessageNames.h"
#include "host/Secrets.h"

namespace Flutter
{
namespace
{

/// What lasts for a whole run, through any number of channels.
struct Bridge
{
    ~Bridge() { FlutterData::Clear(); }

    Engine::Ref<VexaMessageManager> channel;
    int32_t ID = 0;
};

/// Takes the host's calls by method name, beside the channel on its object.
class HostCalls : public Engine::Component
{
    bool OnMessage(std::string_view method, const std::string& text) override
    {
        auto& channel = GetObject().Require<VexaMessageManager>();
        if (method == "onFlutterMessage")
            channel.onFlutterMessage(text);
        else if (method == "onMessage")
            channel.onMessage(text);
        else
            return false;
        return true;
    }
};

/// A failure on the host's side is logged, and the call is lost.
template <class Method, class... Args>
void CallHost(Method method, const Args&... args)
{
    Engine::Guard([&] { std::invoke(method, Engine::Use<Engine::Platform>().Host, args...); });
}

void LogText(std::string_view heading, std::string_view text)
{
    // Tested first, to spare the masking while the log is off.
    if (!QZLog::EnableLog)
        return;
    QZLog::Log(heading);
    QZLog::Log(WithoutSecrets(text));
}

// A text that does not start with the prefix comes back unchanged. Otherwise each occurrence goes,
// even further in; the search resumes where it erased, so prefixes in a row are all found.
std::string WithoutPrefix(std::string text)
{
    constexpr std::string_view Prefix = VexaMessageManager::MessagePrefix;
    if (text.starts_with(Prefix))
        for (size_t at = 0; (at = text.find(Prefix, at)) != text.npos;)
            text.erase(at, Prefix.size());
    return text;
}

} // namespace

VexaMessageManager& VexaMessageManager::Instance()
{
    Bridge& bridge = Engine::Use<Bridge>();
    if (!bridge.channel)
    {
        QZLog::Log("VexaMessageManager instance");
        bridge.channel = Engine::Object::Create(ObjectName).Add<VexaMessageManager>();
        // The channel must be stored before this call, because `OnMsg` calls `Instance()` again
        // and would otherwise create channel after channel.
        FlutterToVexaManager::OnMsg();
    }
    return *bridge.channel;
}

// Counts from 1, clear of the -1 that a message without an id carries.
int32_t VexaMessageManager::generateId()
{
    return ++Engine::Use<Bridge>().ID;
}

void VexaMessageManager::SendMessageToFlutter(const std::string& text)
{
    // Queued, not delivered: the simulator gets the text in `OnUpdate`, after the sender has
    // returned. The host port is called in either case.
    if (Engine::Use<Engine::Settings>().Flag("HostSimulator"))
        _forSimulator.push_back(WithoutPrefix(text));
    CallHost(&Engine::HostPort::SendMessage, text);
}

// Has no "type" and waits for no answer, even if `callBack` is set.
void VexaMessageManager::SendMsgToFlutterInput(const VexaMessage& message)
{
    Send("-----------onSendMessageToFlutterInput---------" + message.name,
         {{"id", generateId()}, {"name", message.name}, {"data", message.data}});
}

void VexaMessageManager::SendMsgToFlutterReq(const VexaMessage& message)
{
    const int32_t id = generateId();
    // Stored before sending, so that an answer which arrives during the call already finds its
    // request.
    if (message.callBack)
        _waitCallbackMessageMap.emplace(id, message);
    Send("-----------onSendMessageToFlutterReq---------------" + message.name,
         {{"id", id}, {"type", "req"}, {"name", message.name}, {"data", message.data}});
}

// Keeps `message.id` and draws no new one, since a reply must name the request that it answers.
void VexaMessageManager::SendMsgToFlutterResp(const VexaMessage& message)
{
    Send("-----------onSendMessageToFlutterResp---------------",
         {{"id", message.id}, {"type", "res"}, {"name", message.name}, {"data", message.data}});
}

void VexaMessageManager::Send(std::string_view heading, const Json& envelope)
{
    const std::string text = ToText(envelope);
    // Only the logged copy is masked; the host gets the full text.
    LogText(heading, text);
    SendMessageToFlutter(text);
}

void VexaMessageManager::onFlutterMessage(std::string text)
{
    QZLog::Guard([&] {
        text = WithoutPrefix(std::move(text));
        const MessageHandler message = MessageHandler::Deserialize(text);
        // The name is known only after parsing, so a text that fails to parse is not logged here.
        if (message.name != FlutterToVexa::SyncSpeakerList)
            LogText("-----------onFlutterMessage---------------", text);
        Route(message);
    });
}

void VexaMessageManager::Route(const MessageHandler& message)
{
    // Taking the entry out first means that each request is answered once, and that the callback
    // may send new requests. With request 7 waiting, a message with id 7 goes to its callback
    // alone; a second one is routed by name.
    if (const auto request = _waitCallbackMessageMap.extract(message.id))
        return request.mapped().callBack(message);

    if (const auto found = _flutterMsgMap.find(message.name); found != _flutterMsgMap.end())
    {
        const MessageHandlerDelegate handler = found->second; // It may remove itself.
        handler(message);
    }
    // Listeners hear handled and unhandled names alike, but not a message whose handler threw.
    OnFlutterMessage.Emit(message);
}

void VexaMessageManager::onMessage(const std::string& text)
{
    LogText("-----------onMessage---------------", text);
    OnMessage.Emit(text);
}

// The first handler of a name stays; to replace it, call `OffFlutterMsg` before this.
void VexaMessageManager::OnFlutterMsg(const std::string& name, MessageHandlerDelegate handler)
{
    _flutterMsgMap.try_emplace(name, std::move(handler));
}

void VexaMessageManager::OffFlutterMsg(const std::string& name)
{
    _flutterMsgMap.erase(name);
}

void VexaMessageManager::ShowHostMainWindow()
{
    CallHost(&Engine::HostPort::ShowMainWindow);
}

void VexaMessageManager::UnloadMainWindow()
{
    CallHost(&Engine::HostPort::Unload);
}

void VexaMessageManager::QuitVexaWindow()
{
    CallHost(&Engine::HostPort::Quit);
}

void VexaMessageManager::OnSceneLoaded(const Engine::SceneInfo& scene)
{
    Engine::Log::Info("-----------load scene---------------" + scene.name);
    // Told once the scene is in place, so it is always loaded and valid.
    CallHost(&Engine::HostPort::SceneLoaded, scene.name, scene.buildIndex, true, true);
}

void VexaMessageManager::OnCreate()
{
    // Keeps the channel alive when a push from the host loads another scene.
    GetObject().SurviveSceneLoads();
    // Must sit on this same object, where `HostCalls` looks for the channel.
    GetObject().Add<HostCalls>();
}

void VexaMessageManager::OnEnable()
{
    QZLog::Log("VexaMessageManager OnEnable");
}

void VexaMessageManager::OnStart()
{
    Engine::Use<Engine::Scenes>().Loaded.Add(this, &VexaMessageManager::OnSceneLoaded);
}

void VexaMessageManager::OnUpdate()
{
    // The queue is emptied before the loop, so texts sent meanwhile wait for the next update and
    // do not disturb the iteration. Each text has its own guard.
    for (const std::string& text : std::exchange(_forSimulator, {}))
        QZLog::Guard([&] { FlutterMsgTestController::Instance().onFlutterMessage(text); });
}

void VexaMessageManager::OnDisable()
{
    QZLog::Log("VexaMessageManager OnDisable");
}

void VexaMessageManager::OnQuit()
{
    QZLog::Log("VexaMessageManager OnQuit");
}

void VexaMessageManager::OnDestroy()
{
    QZLog::Log("VexaMessageManager OnDestroy");
    _flutterMsgMap.clear();
    // Lets the next `Instance()` call build a new channel and register the push handlers again.
    Engine::Use<Bridge>().channel = nullptr;
}

} // namespace Flutter
