/*
 * Implements the C interface over one Module::Instance, turning exceptions into a false, null or
 * default result plus a text for qz_last_error. Most functions go through Call, which allows one
 * action at a time. A callback runs inside such an action, so there it may deliver texts or ask
 * for destruction, but nothing else on the module. The `busy` flag is not atomic: these calls
 * belong to one thread.
 */
#include <qzgames.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Input.h"
#include "module/Inspector.h"
#include "module/Instance.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using Engine::Use;

struct QzModule
{
    Module::Instance instance;
    /// The last answer of `qz_inspect`.
    std::string answer;
    /// A call is under way, so another can only have come from a callback.
    bool busy = false;
    // Set when qz_destroy arrives during a call. Deleting at once would free the instance while
    // its own method is still running.
    bool destroyWhenIdle = false;
};

namespace
{

// Written only on failure and not cleared by success, so it means something only right after a
// call has failed.
thread_local std::string lastError;

/// Gives the pages that the module freed back to the system, as the app goes on without it. The allocator would
/// otherwise keep them for its own use, scattered, and an app that opens and closes many games would only grow.
void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

template <class Action>
bool Attempt(Action action) noexcept
{
    try
    {
        action();
        return true;
    }
    catch (...)
    {
        lastError = Engine::Log::Describe(std::current_exception());
        return false;
    }
}

/// Runs an action of the main thread on the module. Answers whether it ran to its end and the module is still there.
template <class Action>
bool Call(QzModule* module, Action action) noexcept
{
    // Thrown inside Attempt so that the refusal, too, is recorded as the last error.
    if (!module || module->busy)
        return Attempt([&] { throw std::logic_error(module ? "A callback may only deliver texts" : "No module"); });

    module->busy = true;
    const bool done = Attempt(action);
    // Must be cleared before qz_destroy below, which would otherwise take the module for busy and
    // only mark it again.
    module->busy = false;
    if (!module->destroyWhenIdle)
        return done;
    qz_destroy(module);
    return false;
}

// The list must follow the order of the C enumeration. With {Down, Move, Up, Cancel}, 2 gives Up,
// while -1 and 4 throw.
template <class Value, size_t Count>
Value Translate(int index, const Value (&values)[Count])
{
    if (index < 0 || index >= static_cast<int>(Count))
        throw std::out_of_range("No such value in the enumeration");
    return values[index];
}

const char* Required(const char* text)
{
    if (!text)
        throw std::invalid_argument("A text is null");
    return text;
}

} // namespace

QzModule* qz_create(const QzConfig* config)
{
    QzModule* module = nullptr;
    // The instance is constructed in place, as it can be neither copied nor moved. A null
    // configuration acts as an empty one, which names no data folder and is refused.
    Attempt([&] { module = new QzModule{Module::Instance(config ? *config : QzConfig{})}; });
    return module;
}

void qz_destroy(QzModule* module)
{
    // An idle module is marked busy before it is deleted, so a callback during its destruction can
    // neither use it nor delete it twice.
    if (module && std::exchange(module->busy, true))
        module->destroyWhenIdle = true;
    else if (module)
    {
        delete module;
        ReturnFreedMemory();
    }
}

const char* qz_last_error()
{
    return lastError.c_str();
}

bool qz_frame(QzModule* module, double seconds)
{
    bool running = false;
    // False if the module has quit, if the frame failed, or if a callback destroyed the module
    // meanwhile.
    return Call(module, [&] { running = module->instance.Frame(seconds); }) && running;
}

int qz_frames_per_second(QzModule* module)
{
    int rate = 0;
    Call(module, [&] { rate = Use<Engine::Platform>().TargetFrameRate; });
    // Covers a failed call as well as a target that is zero or negative.
    return rate > 0 ? rate : 60;
}

void qz_deliver(QzModule* module, const char* object, const char* method, const char* text)
{
    // Goes around Call on purpose: `busy` is not consulted, so a callback can deliver in the
    // middle of a frame.
    if (module)
        Attempt([&] { module->instance.GetRuntime().Post(Required(object), Required(method), Required(text)); });
}

void qz_pointer(QzModule* module, QzPointerPhase phase, float x, float y)
{
    using enum Engine::PointerPhase;
    Call(module, [&] { Use<Engine::Input>().PostPointer(Translate(phase, {Down, Move, Up, Cancel}), {x, y}); });
}

void qz_type(QzModule* module, const char* text)
{
    Call(module, [&] { Use<Engine::Input>().PostText(Required(text)); });
}

void qz_key(QzModule* module, QzKey key)
{
    using enum Engine::Key;
    Call(module, [&] { Use<Engine::Input>().PostKey(Translate(key, {Backspace, Enter})); });
}

bool qz_wants_keyboard(QzModule* module)
{
    bool wanted = false;
    return Call(module, [&] { wanted = Use<Engine::Input>().WantsText(); }) && wanted;
}

void qz_resize(QzModule* module, int width, int height)
{
    Call(module, [&] { module->instance.GetRuntime().Resize(Engine::Vec2(width, height)); });
}

void qz_set_paused(QzModule* module, bool paused)
{
    Call(module, [&] { module->instance.GetRuntime().SetPaused(paused); });
}

void qz_set_focused(QzModule* module, bool focused)
{
    Call(module, [&] { module->instance.GetRuntime().SetFocused(focused); });
}

void qz_set_reachability(QzModule* module, QzReachability reachability)
{
    using enum Engine::Reachability;
    Call(module, [&] { Use<Engine::Platform>().Network = Translate(reachability, {None, Carrier, Local}); });
}

void qz_low_memory(QzModule* module)
{
    Call(module, [&] { module->instance.GetRuntime().ReportLowMemory(); });
}

void qz_quit(QzModule* module)
{
    Call(module, [&] { module->instance.Quit(); });
}

const char* qz_inspect(QzModule* module, const char* request)
{
    const bool answered = Call(module, [&] { module->answer = Module::Inspect(module->instance, Required(request)); });
    // `answer` is read only on success, as after a false the module may be gone. The pointer holds
    // until the next request that succeeds, or until the module is destroyed.
    return answered ? module->answer.c_str() : nullptr;
}
