#pragma once

namespace Ludo
{

/// Begins a run: makes Ludo's components known to templates, and its session fresh. The settings must be loaded.
void RegisterComponents();

} // namespace Ludo
