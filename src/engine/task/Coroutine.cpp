/*
 * Lists the unfinished coroutines, and resumes, cancels or frees them. A record adds itself when
 * constructed and nulls its slot when destroyed; ResumeDue continues those whose wait is over, and
 * Sweep ends those that may no longer run. Only Sweep shortens the list, so it must not be called
 * from a coroutine that ResumeDue is resuming.
 */
#include "engine/task/Coroutine.h"

#include "engine/core/Log.h"
#include "engine/task/Wait.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::Tasks
{
namespace
{

/// Oldest first. One that ends leaves a null, so that the list can be walked while coroutines come and go.
std::vector<Coroutine*> unfinished;

} // namespace

Outcome::~Outcome()
{
    if (!failure || awaited)
        return;
    Guard([this] {
        try
        {
            std::rethrow_exception(failure);
        }
        catch (const Cancelled& cancelled)
        {
            Log::Info(std::string("A task was stopped: ") + cancelled.what());
        }
    });
}

void Outcome::Settle()
{
    settled = true;
    // The pointer is cleared first, since the awaiter may run to its end and be freed during the
    // call.
    if (Coroutine* waiting = std::exchange(awaiter, nullptr))
        waiting->Resume();
}

Coroutine::Coroutine(const Owner* owner, std::shared_ptr<Outcome> outcome) : outcome(std::move(outcome))
{
    if (owner)
    {
        // Sharing the owner's life lets MayRun ask about it after the owner is gone; a later
        // change of its generation stops this coroutine.
        _life = owner->GetLife();
        _generation = _life->taskGeneration;
    }
    unfinished.push_back(this);
}

Coroutine::~Coroutine()
{
    *std::find(unfinished.rbegin(), unfinished.rend(), this) = nullptr;
}

bool Coroutine::MayRun() const
{
    return !outcome->stopped && (!_life || (_life->alive && _life->taskGeneration == _generation));
}

void Coroutine::Resume()
{
    if (!MayRun())
        return;
    // The wait lives in the coroutine's frame and ends with the resumption, and the frame itself
    // may be gone afterwards.
    wait = nullptr;
    handle.resume();
}

void Coroutine::Finish()
{
    // Destroying the frame destroys this record too, so the outcome is held locally and no member
    // is touched afterwards.
    const std::shared_ptr<Outcome> result = outcome;
    handle.destroy();
    result->Settle();
}

void ResumeDue(Phase phase)
{
    // Judged in two rounds, so that a wait begun by one of the resumed coroutines is left for the next frame.
    const size_t count = unfinished.size();
    for (size_t i = 0; i < count; ++i)
        if (unfinished[i] && unfinished[i]->wait)
            unfinished[i]->wait->Arm(phase);
    for (size_t i = 0; i < count; ++i)
    {
        Coroutine* coroutine = unfinished[i];
        if (coroutine && coroutine->wait && coroutine->MayRun() && coroutine->wait->IsOver())
            coroutine->Resume();
    }
}

void Sweep()
{
    for (size_t i = 0; i < unfinished.size(); ++i)
    {
        Coroutine* coroutine = unfinished[i];
        if (!coroutine || coroutine->MayRun())
            continue;
        coroutine->outcome->failure = std::make_exception_ptr(Cancelled("its owner is gone or has stopped it"));
        // Marked as awaited so that the outcome's destructor logs nothing; a real awaiter still
        // receives the failure.
        coroutine->outcome->awaited = true;
        coroutine->Finish();
    }
    std::erase(unfinished, nullptr);
}

void StopAll()
{
    // Destroying frames can run code that starts new coroutines, hence the repetition until none
    // is left.
    while (!unfinished.empty())
    {
        for (Coroutine* coroutine : unfinished)
            if (coroutine)
                coroutine->outcome->stopped = true;
        Sweep();
    }
}

} // namespace Engine::Tasks
