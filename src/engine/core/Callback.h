#pragma once

#include "engine/core/Owner.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>

namespace Engine
{

/// Something to call, which does nothing once its owner is gone. What it returns (a `Task`, say) is dropped.
///
///     Callback<int>(this, &Panel::OnScore)          equal to any other made from the same two
///     Callback<int>(&Controller::OnScore)           a static function; compares likewise
///     Callback<int>(this, [this](int score) {...})  equal to nothing
template <class... Args>
class Callback
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T*, Args...>
    Callback(T* object, Method method)
        : _call([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); })
    {
        static_assert(std::derived_from<std::remove_const_t<T>, Owner>, "A listener must derive from Engine::Owner");
        _life = object->GetLife();
        Identify(method);
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function> && std::invocable<Function&, Args...>)
    Callback(const Owner* owner, Function function) : _call(std::move(function)), _life(owner->GetLife())
    {
    }

    /// Without an owner: for a static function, or a lambda that captures only values and `Ref`s.
    template <class Function>
        requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
    Callback(Function function)
    {
        if constexpr (std::is_pointer_v<Function>)
            Identify(function);
        _call = std::move(function);
    }

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return _call && (!_life || _life->alive); }

    void operator()(Args... args) const
    {
        if (*this)
            _call(std::forward<Args>(args)...);
    }

    bool BelongsTo(const Owner& owner) const { return _life == owner.GetLife(); }

    friend bool operator==(const Callback& a, const Callback& b)
    {
        return a._identity != Identity{} && a._identity == b._identity && a._life == b._life;
    }

private:
    using Identity = std::array<uintptr_t, 2>;

    template <class Pointer>
    void Identify(Pointer pointer)
    {
        static_assert(sizeof pointer <= sizeof _identity);
        std::memcpy(_identity.data(), &pointer, sizeof pointer);
    }

    std::function<void(Args...)> _call;
    std::shared_ptr<const Owner::Life> _life;
    Identity _identity{};
};

} // namespace Engine
