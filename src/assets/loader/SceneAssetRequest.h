#pragma once

#include "assets/loader/BundledRequest.h"
#include "engine/scene/Scenes.h"

namespace QZFrame::AssetBundlesTool
{

/// Loads a scene from its bundle, or the built-in scene of that name when the manifest does not know the path.
/// It is done at once, and the scene comes at the end of the frame.
class SceneAssetRequest : public BundledRequest
{
public:
    SceneAssetRequest(const std::string& path, bool additive);

    void Load() override;
    void Unload() override;

    const std::string sceneName;
    const Engine::SceneMode loadSceneMode;

protected:
    /// Throws when the scene is missing or malformed, while the current one still stands.
    Engine::Task<bool> StartScene() const;
};

/// The same, done when the scene is there.
class SceneAssetRequestAsync : public SceneAssetRequest
{
public:
    using SceneAssetRequest::SceneAssetRequest;

    void Load() override;
    void Unload() override;

protected:
    void Advance() override;
    float PartialProgress() const override;

private:
    Engine::Task<> LoadScene();

    Engine::Task<> _request;
};

} // namespace QZFrame::AssetBundlesTool
