/*
 * Starts a scene from its bundle or from the built-in content. `StartScene` picks the source and
 * checks the template before `Scenes` gets it. The plain request finishes without waiting for the
 * resulting task; the asynchronous one awaits it in the coroutine `LoadScene`, after its bundles
 * are open if it has any.
 */
#include "assets/loader/SceneAssetRequest.h"

#include "assets/loader/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"

namespace QZFrame::AssetBundlesTool
{
namespace
{

constexpr const char* NoScene = "scene == null";

} // namespace

// `Levels/Town.scene` gives the scene name `Town`. A path unknown to the manifest leaves
// `assetBundleName` empty, which later selects the built-in scene.
SceneAssetRequest::SceneAssetRequest(const std::string& path, bool additive)
    : sceneName(std::filesystem::path(path).stem()),
      loadSceneMode(additive ? Engine::SceneMode::Additive : Engine::SceneMode::Single)
{
    name = path;
    assetBundleName = Assets::GetBundleName(path);
}

void SceneAssetRequest::Load()
{
    if (!assetBundleName.empty())
        LoadBundles(false);
    try
    {
        // `StartScene` is no coroutine, so its checks run during this call and their exceptions
        // arrive in the handler below.
        StartScene();
        Finish();
    }
    catch (const std::exception& failure)
    {
        Finish(failure.what());
    }
}

void SceneAssetRequest::Unload()
{
    // A single scene stays when its request is unloaded; an additive one is taken down with it.
    if (loadSceneMode == Engine::SceneMode::Additive)
        Engine::Use<Engine::Scenes>().Unload(sceneName);
    BundledRequest::Unload();
}

Engine::Task<bool> SceneAssetRequest::StartScene() const
{
    Engine::Scenes& scenes = Engine::Use<Engine::Scenes>();
    std::shared_ptr<Engine::Template> scene;
    // A known bundle that is not open is an error and does not fall back to a built-in scene. A
    // built-in single scene is loaded by name and returns before the template checks below.
    if (const auto bundle = OwnBundle())
        scene = std::dynamic_pointer_cast<Engine::Template>(bundle->Load(FileName()));
    else if (!assetBundleName.empty())
        throw std::runtime_error("bundle == null");
    else if (loadSceneMode == Engine::SceneMode::Single)
        return scenes.Load(sceneName);
    else
        scene = Engine::Use<Engine::Content>().Load<Engine::Template>("Scenes/" + sceneName);

    if (!scene || !scene->IsScene())
        throw std::runtime_error(NoScene);
    scene->Check();
    return scenes.Load(sceneName, scene, loadSceneMode);
}

void SceneAssetRequestAsync::Load()
{
    if (assetBundleName.empty())
        _request = LoadScene();
    else
        LoadBundles(true);
}

void SceneAssetRequestAsync::Unload()
{
    // Stopped first, because the coroutine would write to this request when it resumes.
    _request.Stop();
    SceneAssetRequest::Unload();
}

void SceneAssetRequestAsync::Advance()
{
    // `LoadScene` moves the state on to `LoadAsset`, which keeps later frames from starting the
    // scene again.
    if (loadState == LoadState::LoadAssetBundle && AwaitBundles())
        _request = LoadScene();
}

float SceneAssetRequestAsync::PartialProgress() const
{
    // The scene itself is built in one step.
    return ProgressWith(loadState == LoadState::LoadAsset ? std::optional(0.0f) : std::nullopt);
}

Engine::Task<> SceneAssetRequestAsync::LoadScene()
{
    loadState = LoadState::LoadAsset;
    try
    {
        const bool loaded = co_await StartScene();
        Finish(loaded ? "" : NoScene);
    }
    catch (const std::exception& failure)
    {
        Finish(failure.what());
    }
}

} // namespace QZFrame::AssetBundlesTool
