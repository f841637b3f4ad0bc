#pragma once

#include "frame/event/EventMgr.h"

namespace QZFrame
{

namespace EventManagerEx
{

inline void Emit(const std::shared_ptr<BaseEventArgs>& args)
{
    EventMgr::Instance().Emit(args);
}

} // namespace EventManagerEx

namespace EventUtility
{

/// Sends values on the pooled path. Does nothing without a hub.
template <class T, class Record = ComEventArgs<T>>
void SendComEvent(const Engine::Ref<EventMgr>& hub, EventKey key, std::vector<T> args)
{
    if (!hub)
        return;
    const auto record = hub->Allocate<Record>();
    record->Config(key, std::move(args));
    EventManagerEx::Emit(record);
}

/// Texts travel as a `CommonStringEventArgs`.
inline void SendComEvent(const Engine::Ref<EventMgr>& hub, EventKey key, std::vector<std::string> args = {})
{
    SendComEvent<std::string, CommonStringEventArgs>(hub, key, std::move(args));
}

} // namespace EventUtility

} // namespace QZFrame
