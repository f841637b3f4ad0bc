/*
 * Two delivery paths share one lazily created hub. For typed arguments, FindHolder gives the key's
 * holder to the templates in the header, which cast it back and call it. Pooled records go from
 * Emit through CallEvent to the listeners and on to Recycle, where Allocate picks them up again by
 * class through TakeRecycled. FindHolder creates a hub if there is none, while the pooled Emit and
 * Off do nothing without one.
 */
#include "frame/event/EventMgr.h"

#include "engine/core/Services.h"
#include "engine/core/TypeName.h"

#include <stdexcept>

namespace QZFrame
{
namespace
{

bool IsRemovable(const EventMgr::PooledListener& listener)
{
    if (!listener)
        QZLog::LogOrange("指定移除的事件为 null ！");
    return static_cast<bool>(listener);
}

} // namespace

EventMgr& EventMgr::Instance()
{
    if (!_instance)
    {
        _instance = std::make_shared<EventMgr>();
        Engine::AtShutdown([] {
            // The pointer is emptied before the hub is destroyed, so a destructor that calls a
            // pooled Off meanwhile finds no hub.
            std::exchange(_instance, nullptr).reset();
            Interrupt = false;
        });
    }
    return *_instance;
}

void EventMgr::Shutdown()
{
    Engine::KeepUntilFrameEnd(std::exchange(_instance, nullptr));
}

void EventMgr::OffAll()
{
    if (!_instance)
        return;
    _instance->_holders.clear();
    _instance->_listeners.clear();
    _instance->_recycled.clear();
}

EventCallbackBase* EventMgr::FindHolder(EventKey key, const std::type_info& type)
{
    const auto& holders = Instance()._holders;
    const auto found = holders.find(key);
    if (found == holders.end())
        return nullptr;

    EventCallbackBase& holder = *found->second;
    // The virtual destructor of EventCallbackBase lets typeid see the real holder type; this check
    // is what makes the static_cast in Find valid.
    if (typeid(holder) != type)
        throw std::invalid_argument(fmt::format("Type mismatch on event {} {}: it has {}, not {}",
                                                Engine::TypeName(*key.type), key.value,
                                                Engine::TypeName(typeid(holder)), Engine::TypeName(type)));
    return &holder;
}

void EventMgr::AddEvent(EventKey key, const std::string& memberName, const PooledListener& listener)
{
    std::vector<PooledListener>& list = Instance()._listeners[key];
    std::erase_if(list, [](const PooledListener& each) { return !each; });
    if (!listener)
        QZLog::LogOrange("指定添加的事件为 null ！");
    else if (std::ranges::find(list, listener) != list.end())
        QZLog::LogOrange("重复的事件监听：{0}.{1}", Engine::ShortTypeName(*key.type), memberName);
    else
        list.push_back(listener);
}

void EventMgr::Off(EventKey key, const PooledListener& listener)
{
    if (_instance && IsRemovable(listener))
        std::erase(_instance->_listeners[key], listener);
}

void EventMgr::Off(const PooledListener& listener)
{
    if (!_instance || !IsRemovable(listener))
        return;
    // The walk goes in key order and stops at the first list that had the listener; registrations
    // under later keys stay.
    for (auto& [key, list] : _instance->_listeners)
        if (std::erase(list, listener) > 0)
            return;
    QZLog::LogOrange("移除的事件未曾注册过 ！");
}

void EventMgr::Off(EventKey key)
{
    if (_instance)
        _instance->_listeners.erase(key);
}

void EventMgr::Emit(const std::shared_ptr<BaseEventArgs>& args)
{
    if (!Interrupt && _instance && args)
        QZLog::Guard([&] { CallEvent(args); });
}

void EventMgr::CallEvent(const std::shared_ptr<BaseEventArgs>& args)
{
    // A copy, since a listener may call On or Off and change the list during the loop. If one
    // throws, Guard in Emit logs it, the rest are not called and the record is not recycled.
    const std::vector<PooledListener> snapshot = _instance->_listeners[args->EventType];
    for (const PooledListener& listener : snapshot)
        listener(*args);
    Recycle(args);
}

void EventMgr::Recycle(const std::shared_ptr<BaseEventArgs>& args)
{
    BaseEventArgs& record = *args;
    auto& queue = Instance()._recycled[typeid(record)];
    // With the default capacity of 60, a 61st record of one class is disposed and not kept. The
    // search stops a record that is emitted twice from being queued twice and so handed to two
    // users.
    if (queue.size() >= Capacity() || std::ranges::find(queue, args) != queue.end())
        record.Dispose();
    else
        queue.push_back(args);
}

std::shared_ptr<BaseEventArgs> EventMgr::TakeRecycled(const std::type_info& type)
{
    auto& queue = Instance()._recycled[type];
    if (queue.empty())
        return nullptr;

    auto oldest = std::move(queue.front());
    queue.pop_front();
    oldest->Dispose();
    return oldest;
}

} // namespace QZFrame
