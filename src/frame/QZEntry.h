#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "frame/BaseConfig.h"
#include "frame/GlobalData.h"
#include "frame/res/ResLoadType.h"

#include <memory>
#include <string>

namespace Engine
{
class Camera;
class Template;
} // namespace Engine

namespace QZFrame
{

class AudioMgr;
class EventMgr;
class LanguageMgr;
class NanoTcp;
class ResourcesMgr;
class SocketMgr;
class TcpHeartBeat;
class TcpRelink;
class TimerMgr;
class UIMgr;
namespace Http
{
class HttpMgr;
}

/// The root of the module in a scene: it starts the managers, and its static fields are how everything reaches them.
/// Only this header lies in the frame's layer; the start-up, which knows every manager, is in frame/entry.
class QZEntry : public Engine::Component
{
public:
    static inline Engine::Ref<SocketMgr> Socket;
    static inline Engine::Ref<NanoTcp> Tcp;
    static inline Engine::Ref<ResourcesMgr> Res;
    static inline Engine::Ref<EventMgr> Event;
    static inline Engine::Ref<AudioMgr> Audio;
    static inline Engine::Ref<Http::HttpMgr> Http;
    static inline Engine::Ref<TimerMgr> Timer;
    static inline Engine::Ref<LanguageMgr> Lang;
    static inline Engine::Ref<UIMgr> UI;
    static inline std::optional<Data::BaseConfig> Config;
    static inline Engine::Ref<TcpHeartBeat> HeartBeat;
    static inline Engine::Ref<TcpRelink> Relink;
    static inline Engine::Ref<Engine::Camera> MainCamera;

    /// Whether the module runs inside a host app.
    static bool IsFlutter()
    {
        return GlobalData::RunType == RunModeType::Jovalo || GlobalData::RunType == RunModeType::Qazzo;
    }

    /// Starts an asset update, in place of any that is running. Does nothing with built-in art.
    static void InitAssetBundle(const std::string& url, LanguageType language);
    /// Ends the update, if one is running, and closes its boxes.
    static void StopAssetBundle();

    /// Tears the frame down. The fields serve the destroy hooks of this frame, and are empty after it.
    static void Shutdown();

    /// Takes the settings below by their names. Without `runType`, the run mode stays the one that the host chose.
    void Configure(const Engine::Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void AddManagers();
    void OnFrameInitComplete();

    static inline Engine::Ref<Engine::Object> _updater;

    std::shared_ptr<Engine::Template> _messageBoxPrefab;
    std::shared_ptr<Engine::Template> _tipsPrefab;
    std::shared_ptr<Engine::Template> _loadingPrefab;
    ResLoadType _resLoadType = ResLoadType::Resource;
    bool _isDevelopment = true;
    bool _isSubProject = true;
    bool _isDontDestroyOnLoad = true;
    std::string _productName;
    RunModeType _runType = GlobalData::RunType;
};

} // namespace QZFrame
