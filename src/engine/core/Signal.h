#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <vector>

namespace Engine
{

/// A list of callbacks, called oldest first. An emission calls those that were listed when it began, so a listener
/// may change the list, or destroy the signal, as it runs. An exception ends the emission and reaches the emitter.
template <class... Args>
class Signal
{
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener)
    {
        Edit([&](List& list) { list.push_back(std::move(listener)); });
    }
    /// Takes a member function or a lambda.
    template <class T, class Function>
    void Add(T* owner, Function function)
    {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the latest listener that is equal to this one.
    void Remove(const Listener& listener)
    {
        Edit([&](List& list) {
            const auto found = std::find(list.rbegin(), list.rend(), listener);
            if (found != list.rend())
                list.erase(std::next(found).base());
        });
    }
    template <class T, class Method>
    void Remove(T* owner, Method method)
    {
        Remove(Listener(owner, method));
    }

    void RemoveAllOf(const Owner& owner)
    {
        Edit([&](List& list) { std::erase_if(list, [&](const Listener& each) { return each.BelongsTo(owner); }); });
    }
    void Clear() { _listeners.reset(); }
    bool IsEmpty() const { return !_listeners || _listeners->empty(); }

    void Emit(Args... args) const
    {
        if (const std::shared_ptr<const List> snapshot = _listeners)
            for (const Listener& listener : *snapshot)
                listener(args...);
    }

private:
    using List = std::vector<Listener>;

    /// Copies the list only when an emission is walking it.
    template <class Change>
    void Edit(Change change)
    {
        if (!_listeners)
            _listeners = std::make_shared<List>();
        else if (_listeners.use_count() > 1)
            _listeners = std::make_shared<List>(*_listeners);
        std::erase_if(*_listeners, [](const Listener& each) { return !each; });
        change(*_listeners);
    }

    std::shared_ptr<List> _listeners;
};

} // namespace Engine
