#pragma once

#include "engine/core/Signal.h"
#include "frame/event/EventArgs.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace QZFrame
{

/// The type under which an event argument travels: a plain value, and every kind of text a `std::string`.
template <class T>
using EventValue = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, std::decay_t<T>>;

class EventCallbackBase
{
public:
    virtual ~EventCallbackBase() = default;
};

/// The listeners of one key, which all take the same arguments.
template <class... Values>
class EventCallback : public EventCallbackBase, public Engine::Signal<const Values&...>
{
};

/// The holder that suits a function, a member function or a lambda.
template <class Function>
struct HolderOf : HolderOf<decltype(&Function::operator())>
{
};

template <class Result, class... Args>
struct HolderOf<Result (*)(Args...)>
{
    using Type = EventCallback<EventValue<Args>...>;
    static constexpr bool IsPooled = std::is_same_v<Type, EventCallback<BaseEventArgs>>;
};

template <class Result, class Class, class... Args>
struct HolderOf<Result (Class::*)(Args...)> : HolderOf<Result (*)(Args...)>
{
};

template <class Result, class Class, class... Args>
struct HolderOf<Result (Class::*)(Args...) const> : HolderOf<Result (*)(Args...)>
{
};

} // namespace QZFrame
