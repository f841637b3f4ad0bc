#pragma once

#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "host/FlutterEvent.h"

namespace Flutter
{

/// The host may speak before the frame is up, or after it has gone; nobody is listening then.
template <class... Args>
void EmitIfListening(FlutterEvent key, const Args&... args)
{
    if (QZFrame::QZEntry::Event)
        QZFrame::QZEntry::Event->Emit(key, args...);
}

} // namespace Flutter
