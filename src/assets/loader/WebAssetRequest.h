#pragma once

#include "assets/loader/AssetRequest.h"
#include "engine/web/WebRequest.h"

namespace QZFrame::AssetBundlesTool
{

/// Fetches the URL `name`: a texture or a .wav clip into `asset`, a text into `text`, and anything else into `bytes`.
class WebAssetRequest : public AssetRequest
{
public:
    void Load() override;
    void Unload() override;

protected:
    void Advance() override;
    float PartialProgress() const override { return _www ? _www->Progress() : 1; }

private:
    std::unique_ptr<Engine::WebRequest> _www;
};

} // namespace QZFrame::AssetBundlesTool
