#pragma once

namespace Billiards
{

/// Lets scenes and templates name the game's components.
void RegisterComponents();

} // namespace Billiards
