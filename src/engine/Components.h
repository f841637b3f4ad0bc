#pragma once

namespace Engine
{

/// Lets templates name the engine's own components.
void RegisterComponents();

} // namespace Engine
