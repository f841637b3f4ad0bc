/*
 * Looks up addresses and the test token in Engine::Settings, each under a fixed key that may
 * differ from the function's name, as LocalEntry does for Entry.
 */
#include "billiards/room/Constants.h"

#include "billiards/room/CTexture.h"
#include "engine/platform/Settings.h"

namespace Billiards
{
namespace
{

const std::string& Setting(std::string_view name)
{
    // Passes on the reference from Text without copying the string.
    return Engine::Use<Engine::Settings>().Text(name);
}

} // namespace

const std::string& CTexture::ImageUrlProxy()
{
    return Setting("ImageUrlProxy");
}

const std::string& CTexture::ImageUrlUnProxy()
{
    return Setting("ImageUrlUnProxy");
}

const std::string& CTexture::DefaultHeadAvatar()
{
    return Setting("DefaultHeadUrl");
}

const std::string& CHttp::Entry()
{
    return Setting("LocalEntry");
}

const std::string& CHttp::DevEntry()
{
    return Setting("LocalDevEntry");
}

const std::string& CTcp::TestToken()
{
    return Setting("TestToken");
}

} // namespace Billiards
