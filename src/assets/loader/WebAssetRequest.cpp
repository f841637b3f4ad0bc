/*
 * Downloads one URL and stores the reply as `assetType` asks. `Load` starts the transfer, and
 * `Advance` polls it and finishes with its error, a decoded sprite or sound, or a copy of the
 * body.
 */
#include "assets/loader/WebAssetRequest.h"

#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"

namespace QZFrame::AssetBundlesTool
{

void WebAssetRequest::Load()
{
    _www = std::make_unique<Engine::WebRequest>(Engine::WebOptions{.url = name, .allowsFiles = true});
    loadState = LoadState::LoadAsset;
}

void WebAssetRequest::Unload()
{
    _www.reset();
    text.clear();
    bytes.clear();
    AssetRequest::Unload();
}

void WebAssetRequest::Advance()
{
    if (!_www)
        return Finish("www == null");
    if (!_www->IsDone())
        return;
    if (!_www->Error().empty())
        return Finish(_www->Error());

    // This refers into `_www`, so it must not be used once that is reset; `text` and `bytes` take
    // copies.
    const std::string& body = _www->Body();
    if (assetType == AssetType::Texture)
        return FinishWith([&] { return Engine::Sprite::FromDownload(body); }, "asset == null");
    if (assetType == AssetType::AudioClip)
        return FinishWith([&] { return std::make_shared<Engine::Sound>(name, body); }, "asset == null");
    // An empty body is no error here: the request finishes with empty `text` or `bytes`.
    if (assetType == AssetType::Text)
        text = body;
    else
        bytes.assign(body.begin(), body.end());
    Finish();
}

} // namespace QZFrame::AssetBundlesTool
