#pragma once

#include "engine/task/Coroutine.h"

#include <concepts>
#include <optional>
#include <utility>
#include <variant>

namespace Engine
{

template <class T = void>
class Task;

namespace Tasks
{

template <class T>
struct Result : Outcome
{
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The owner of a coroutine, from the first thing that it is given: the object of a member function, or a pointer.
template <class First, class... Rest>
const Owner* OwnerOf(const First& first, const Rest&...)
{
    if constexpr (std::convertible_to<const First*, const Owner*>)
        return &first;
    else if constexpr (std::is_pointer_v<First> && std::convertible_to<First, const Owner*>)
        return first;
    else
        return nullptr;
}
inline const Owner* OwnerOf()
{
    return nullptr;
}

template <class T>
struct Returning : Coroutine
{
    using Coroutine::Coroutine;
    void return_value(T value) { static_cast<Result<T>&>(*outcome).value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Coroutine
{
    using Coroutine::Coroutine;
    void return_void() {}
};

} // namespace Tasks

/// A result that comes later, on the main thread: from a coroutine, which starts at once, or from a `Promise`.
///
/// A member coroutine of an `Owner` belongs to it and is never resumed after it is gone. Dropping a task does not
/// stop it. It can be awaited once, which gives its value or throws its failure; an unawaited failure is logged.
template <class T>
class Task
{
public:
    struct promise_type : Tasks::Returning<T>
    {
        template <class... Args>
        explicit promise_type(const Args&... args)
            : Tasks::Returning<T>(Tasks::OwnerOf(args...), std::make_shared<Tasks::Result<T>>())
        {
        }

        Task get_return_object()
        {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(std::static_pointer_cast<Tasks::Result<T>>(this->outcome));
        }
        std::suspend_never initial_suspend() { return {}; }
        auto final_suspend() noexcept
        {
            struct Finisher : std::suspend_always
            {
                void await_suspend(std::coroutine_handle<promise_type> self) noexcept { self.promise().Finish(); }
            };
            return Finisher{};
        }
        void unhandled_exception() { this->outcome->failure = std::current_exception(); }
    };

    /// No task; it counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<Tasks::Result<T>> result) : _result(std::move(result)) {}

    bool IsDone() const { return !_result || _result->settled || _result->stopped; }

    /// The coroutine is not resumed again.
    void Stop()
    {
        if (_result)
            _result->stopped = true;
    }

    auto operator co_await() const
    {
        if (!_result || _result->awaiter)
            throw std::logic_error("Awaiting a task that is empty or already awaited");
        _result->awaited = true;
        return Awaiter(_result);
    }

private:
    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<Tasks::Result<T>> result) : _result(std::move(result)) {}
        Awaiter(const Awaiter&) = delete;
        ~Awaiter() { _result->awaiter = nullptr; }

        bool await_ready() const { return _result->settled; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting)
        {
            _result->awaiter = &waiting.promise();
        }
        T await_resume()
        {
            if (_result->failure)
                std::rethrow_exception(_result->failure);
            if constexpr (!std::is_void_v<T>)
                return std::move(*_result->value);
        }

    private:
        std::shared_ptr<Tasks::Result<T>> _result;
    };

    std::shared_ptr<Tasks::Result<T>> _result;
};

/// The producing end of a task that is settled by hand. Copies share the task; only the first settling counts,
/// and it resumes the awaiter before it returns.
template <class T = void>
class Promise
{
public:
    Task<T> GetTask() const { return Task<T>(_result); }
    bool IsSettled() const { return _result->settled; }

    template <class... Value>
    void Resolve(Value&&... value) const
    {
        Settle([&](Tasks::Result<T>& result) { result.value.emplace(std::forward<Value>(value)...); });
    }
    void Reject(std::exception_ptr failure) const
    {
        Settle([&](Tasks::Result<T>& result) { result.failure = std::move(failure); });
    }
    template <std::derived_from<std::exception> Failure>
    void Reject(Failure failure) const
    {
        Reject(std::make_exception_ptr(std::move(failure)));
    }

private:
    template <class Fill>
    void Settle(Fill fill) const
    {
        const auto result = _result; // The awaiter may destroy this promise.
        if (result->settled)
            return;
        fill(*result);
        result->Settle();
    }

    std::shared_ptr<Tasks::Result<T>> _result = std::make_shared<Tasks::Result<T>>();
};

} // namespace Engine
