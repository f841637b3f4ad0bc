#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Image;
class Sprite;
} // namespace Engine

namespace QZFrame
{

/// Shows a user's picture and head frame, fetched from their addresses, in two images. An address that has not changed
/// is not fetched again.
class RemoteHead : public Engine::Owner
{
public:
    /// Both start hidden. A user without a picture gets the one that `icon` has now.
    RemoteHead(Engine::Image& icon, Engine::Image& frame);

    /// The icon shows once the download has ended, whether it worked or not.
    void RefreshHeadIcon(const std::string& url);
    /// The frame shows once it has arrived. WebP frames, which are animated, are left out.
    void RefreshHeadFrame(const std::string& url);
    /// Hides both and forgets them, downloads under way included: for a seat whose user has gone.
    void Clear();

private:
    Engine::Ref<Engine::Image> _headIcon;
    Engine::Ref<Engine::Image> _headFrame;
    std::shared_ptr<Engine::Sprite> _defaultIcon;
    std::string preHead;
    std::string preFrame;
};

} // namespace QZFrame
