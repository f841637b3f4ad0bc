#pragma once

#include "engine/core/Log.h"

#include <google/protobuf/stubs/logging.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace Fuzzing
{

/// Drops every log line: malformed input is logged all the time, and the lines would only slow the run.
inline void Quiet()
{
    Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
    google::protobuf::SetLogHandler(nullptr);
}

/// Stops the run on a broken promise of the code under test; the fuzzer keeps the input that did it.
#define QZ_FUZZ_REQUIRE(condition)                                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(condition))                                                                                              \
        {                                                                                                              \
            fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition);                              \
            abort();                                                                                                   \
        }                                                                                                              \
    } while (false)

/// One fixture for many inputs, since a frame takes seconds to start; `renew` replaces it. At exit it is destroyed
/// before the statics that it uses, so that the leak check sees only what the code under test has lost.
template <class Fixture>
Fixture& Lasting(bool renew = false)
{
    static Fixture* fixture = nullptr;
    if (fixture && !renew)
        return *fixture;
    delete std::exchange(fixture, nullptr);
    fixture = new Fixture;
    // Registered after every static that the fixture has brought into being, so it runs before they are destroyed.
    std::atexit([] { delete std::exchange(fixture, nullptr); });
    return *fixture;
}

/// Runs `action`, and answers whether it did without throwing: input that is refused is no fault.
template <class Action>
bool Attempt(Action action)
{
    try
    {
        action();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace Fuzzing
