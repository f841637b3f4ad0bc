/*
 * Drives two images from two addresses. A usable new address starts a download whose end shows the
 * image, and the last address is remembered so that a repeat starts no second download and a late
 * answer shows nothing. Clear empties that memory, so the same address can be fetched again
 * afterwards.
 */
#include "room/RemoteHead.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "net/http/HttpMgr.h"

namespace QZFrame
{

RemoteHead::RemoteHead(Engine::Image& icon, Engine::Image& frame)
    : _headIcon(icon), _headFrame(frame), _defaultIcon(icon.GetSprite())
{
    icon.GetObject().SetActive(false);
    frame.GetObject().SetActive(false);
}

void RemoteHead::RefreshHeadIcon(const std::string& url)
{
    if (url.empty())
        return _headIcon->GetObject().SetActive(true);
    if (std::exchange(preHead, url) == url)
        return;
    // Captures the address by value: if B is asked for while A is still loading, A's callback
    // finds B in `preHead` and shows nothing.
    const auto show = [this, url](auto&&...) {
        if (preHead == url)
            _headIcon->GetObject().SetActive(true);
    };
    QZEntry::Http->GetTexture(url, _headIcon, "", {this, show}, {this, show});
}

void RemoteHead::RefreshHeadFrame(const std::string& url)
{
    // Stored before the test below, so that an empty or WebP address also shuts out the callback
    // of an earlier frame.
    if (std::exchange(preFrame, url) == url)
        return;
    if (url.empty() || url.ends_with("webp"))
        return _headFrame->GetObject().SetActive(false);
    const auto show = [this, url](auto&&...) {
        if (preFrame == url)
            _headFrame->GetObject().SetActive(true);
    };
    QZEntry::Http->GetTexture(url, _headFrame, "", {this, show});
}

void RemoteHead::Clear()
{
    preHead = preFrame = "";
    for (const auto& image : {_headIcon, _headFrame})
    {
        QZEntry::Http->ForgetTexture(image);
        image->GetObject().SetActive(false);
    }
    _headIcon->SetSprite(_defaultIcon);
}

} // namespace QZFrame
