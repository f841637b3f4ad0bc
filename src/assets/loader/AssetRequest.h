#pragma once

#include "assets/loader/Reference.h"
#include "engine/content/Asset.h"
#include "engine/core/Callback.h"
#include "engine/task/Wait.h"

namespace QZFrame::AssetBundlesTool
{

enum class LoadState
{
    Init,
    LoadAssetBundle,
    LoadAsset,
    Loaded,
    Unload
};

/// What a request asks for. An asset of another type counts as missing.
enum class AssetType
{
    Any,
    Template,
    Texture,
    AudioClip,
    Text
};

/// One load, shared by all who ask for the same thing and driven by `Assets`. A failure is never thrown: it is left
/// in `error`. This base is the plain request, which only `Assets::LoadDelegate` can serve.
class AssetRequest : public Reference, public std::enable_shared_from_this<AssetRequest>
{
public:
    bool isDone() const { return loadState == LoadState::Loaded || loadState == LoadState::Unload; }
    /// From 0 to 1.
    float progress() const;
    /// For a routine: `co_await request->Wait()`.
    Engine::Wait Wait() const;

    virtual void Load();
    virtual void Unload();
    /// Answers whether it must be called again in the next frame.
    bool Update();
    /// Finishes a load that is under way, where that is possible without the network.
    virtual void LoadImmediate() {}

    LoadState loadState = LoadState::Init;
    AssetType assetType = AssetType::Any;
    /// Called once, when it is done.
    Engine::Callback<AssetRequest&> completed;
    /// An asset path, a bundle path or a URL.
    std::string name;
    std::string error;
    std::string text;
    std::vector<uint8_t> bytes;
    std::shared_ptr<Engine::Asset> asset;

protected:
    /// Both only between `Load` and the end.
    virtual void Advance() {}
    virtual float PartialProgress() const { return 1; }

    /// Enters `Loaded`.
    void Finish(std::string failure = {});
    /// The same with the asset that `load` gives. If it gives none of the right type the error is `ifMissing`, and
    /// if it throws, the text of that.
    void FinishWith(const std::function<std::shared_ptr<Engine::Asset>()>& load, const std::string& ifMissing);
    /// The last part of `name`.
    std::string FileName() const { return name.substr(name.rfind('/') + 1); }

private:
    void Announce();
};

} // namespace QZFrame::AssetBundlesTool
