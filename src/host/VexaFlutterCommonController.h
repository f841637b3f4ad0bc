#pragma once

#include <string>

namespace Flutter::VexaFlutterCommonController
{

/// Shows `content` in a box. Either button disposes the game's entry, with `content` as the quit reason.
void ShowQuitRoomAlert(const std::string& content);

} // namespace Flutter::VexaFlutterCommonController
