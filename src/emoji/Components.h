#pragma once

namespace EM_Emoji
{

/// Lets templates name the emoji widgets.
void RegisterComponents();

} // namespace EM_Emoji
