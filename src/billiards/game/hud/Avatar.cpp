/*
 * Fills an image from one of two sources, picked by the rule mode: a sprite from the resources, or
 * a texture that the HTTP manager puts into the image.
 */
#include "billiards/game/hud/Avatar.h"

#include "billiards/game/model/CGameData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/res/ResourcesMgr.h"
#include "net/http/HttpMgr.h"

namespace Billiards
{
using QZFrame::QZEntry;

void ShowAvatar(Engine::Image& image, const std::string& icon)
{
    if (icon.empty())
        return;
    if (CGameData::IsSingle)
        image.SetSprite(QZEntry::Res->LoadRes<Engine::Sprite>(icon));
    else
        QZEntry::Http->GetTexture(icon, image);
}
} // namespace Billiards
