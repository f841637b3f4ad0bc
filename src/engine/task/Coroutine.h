#pragma once

#include "engine/core/Owner.h"

#include <coroutine>
#include <exception>
#include <stdexcept>

namespace Engine
{

/// The failure of something that was stopped on purpose. When nobody awaits it, it is not logged as an error.
class Cancelled : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Wait;

/// The machinery beneath `Task` and `Promise`.
namespace Tasks
{

class Coroutine;

/// What a task and its producer share.
struct Outcome
{
    /// Logs a failure that nobody has awaited.
    ~Outcome();
    /// Resumes the awaiter at once.
    void Settle();

    bool settled = false;
    bool awaited = false;
    bool stopped = false;
    std::exception_ptr failure;
    Coroutine* awaiter = nullptr;
};

/// One unfinished coroutine. It is listed, so that it can be freed when its owner goes or the runtime shuts down.
class Coroutine
{
public:
    Coroutine(const Owner* owner, std::shared_ptr<Outcome> outcome);
    ~Coroutine();
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;

    bool MayRun() const;
    /// Does nothing unless it may run.
    void Resume();
    /// Frees the coroutine, and with it this record; then settles the outcome.
    void Finish();

    std::coroutine_handle<> handle;
    const std::shared_ptr<Outcome> outcome;
    /// The point in time for which it waits, if any.
    Wait* wait = nullptr;

private:
    std::shared_ptr<const Owner::Life> _life;
    uint32_t _generation = 0;
};

enum class Phase
{
    Routines,
    EndOfFrame
};

/// Resumes the coroutines whose wait is over, oldest first.
void ResumeDue(Phase phase);
/// Frees the coroutines that may no longer run. Whoever awaits one of them gets `Cancelled`.
void Sweep();
void StopAll();

} // namespace Tasks
} // namespace Engine
