#pragma once

#include "frame/event/EventCallback.h"
#include "frame/log/QZLog.h"
#include "frame/util/EnumName.h"

#include <deque>
#include <map>
#include <memory>

namespace QZFrame
{

/// The event hub. A key is a value of any enumeration, and its first listener fixes the argument types for good:
///
///     QZEntry::Event->On(FrameMsg::EntryDispose, this, &Entry::OnDispose);    also a static function, or (owner,
///     lambda) QZEntry::Event->Emit(FrameMsg::EntryDispose, "None");
///
/// An emission calls those who were listening when it began, oldest first, but none whose owner is gone.
/// A listener that takes a `BaseEventArgs` is on the separate, pooled path. Every operation acts on the current hub.
class EventMgr : public Engine::Owner
{
public:
    using PooledListener = Engine::Callback<BaseEventArgs&>;

    /// Created on first use.
    static EventMgr& Instance();
    /// Forgets the hub with all its listeners.
    static void Shutdown();
    static void OffAll();

    /// `On` and `Off` throw `std::invalid_argument` when the key's listeners take other arguments.
    template <class Key, class T, class Function>
    static void On(Key key, T* owner, Function function)
    {
        Add<Function>(key, owner, std::move(function));
    }
    template <class Key, class Function>
    static void On(Key key, Function function)
    {
        Add<Function>(key, std::move(function));
    }
    template <class Key>
    static void On(Key key, const PooledListener& listener)
    {
        AddEvent(key, EnumName(key), listener);
    }

    /// Removes the latest equal registration.
    template <class T, class Method>
    static void Off(EventKey key, T* owner, Method method)
    {
        Remove<Method>(key, owner, method);
    }
    template <class Function>
    static void Off(EventKey key, Function* function)
    {
        Remove<Function*>(key, function);
    }
    static void Off(EventKey key, const PooledListener& listener);
    /// Removes a pooled listener from one of the keys that have it.
    static void Off(const PooledListener& listener);
    /// Drops the key's pooled listeners.
    static void Off(EventKey key);

    /// A mismatch, or an exception from a listener, is logged and ends the emission.
    template <class... Args>
    static void Emit(EventKey key, const Args&... args)
    {
        QZLog::Guard([&] {
            if (const auto* holder = Find<EventCallback<EventValue<Args>...>>(key))
                holder->Emit(Pass(args)...);
        });
    }
    /// Calls the pooled listeners of the record's key, and then keeps the record for `Allocate`.
    static void Emit(const std::shared_ptr<BaseEventArgs>& args);

    template <std::derived_from<BaseEventArgs> T>
    static std::shared_ptr<T> Allocate()
    {
        const auto recycled = TakeRecycled(typeid(T));
        return recycled ? std::static_pointer_cast<T>(recycled) : std::make_shared<T>();
    }

    /// How many records of one class are kept for reuse.
    static size_t Capacity() { return Instance()._capacity; }
    static void SetCapacity(size_t capacity) { Instance()._capacity = capacity; }

    /// While set, pooled events are dropped.
    static inline bool Interrupt = false;

private:
    template <class Function, class Key, class... Parts>
    static void Add(Key key, Parts... parts)
    {
        using Holder = typename HolderOf<Function>::Type;
        if constexpr (HolderOf<Function>::IsPooled)
            On(key, PooledListener(std::move(parts)...));
        else
        {
            if (!Find<Holder>(key))
                Instance()._holders[key] = std::make_unique<Holder>();
            Find<Holder>(key)->Add(typename Holder::Listener(std::move(parts)...));
        }
    }

    template <class Function, class... Parts>
    static void Remove(EventKey key, Parts... parts)
    {
        using Holder = typename HolderOf<Function>::Type;
        if constexpr (HolderOf<Function>::IsPooled)
            Off(key, PooledListener(parts...));
        else if (Holder* holder = Find<Holder>(key))
            holder->Remove(typename Holder::Listener(parts...));
    }

    template <class T>
    static decltype(auto) Pass(const T& argument)
    {
        if constexpr (std::is_same_v<T, EventValue<T>>)
            return argument;
        else
            return EventValue<T>(argument);
    }

    template <class Holder>
    static Holder* Find(EventKey key)
    {
        return static_cast<Holder*>(FindHolder(key, typeid(Holder)));
    }

    /// Null when the key has no holder; throws when it has one of another type.
    static EventCallbackBase* FindHolder(EventKey key, const std::type_info& type);

    static void AddEvent(EventKey key, const std::string& memberName, const PooledListener& listener);
    static void CallEvent(const std::shared_ptr<BaseEventArgs>& args);
    static void Recycle(const std::shared_ptr<BaseEventArgs>& args);
    static std::shared_ptr<BaseEventArgs> TakeRecycled(const std::type_info& type);

    static inline std::shared_ptr<EventMgr> _instance;

    std::map<EventKey, std::unique_ptr<EventCallbackBase>> _holders;
    std::map<EventKey, std::vector<PooledListener>> _listeners;
    std::map<std::type_index, std::deque<std::shared_ptr<BaseEventArgs>>> _recycled;
    size_t _capacity = 60;
};

} // namespace QZFrame
