#pragma once

#include <qzgames.h>

#include <jni.h>

namespace Module
{

/// Callbacks that call the host's Java plug-in, whose classes the settings name. A missing class or member, or an
/// exception that the plug-in throws, is logged and loses only that call.
QzCallbacks JavaCallbacks(JavaVM& machine);

} // namespace Module
