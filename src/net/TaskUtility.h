#pragma once

#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <string_view>

namespace QZFrame::TaskUtility
{

/// Settles a task: with the value, or, given nothing, as a failure. Only the first call counts.
template <class T>
using Completion = std::function<void(std::optional<T>)>;

/// Makes a task that `cb` settles. Its failure is an `Engine::Cancelled` with `errorMsg`: whoever stops a request has
/// already said why, so the awaiting task unwinds without a second error in the log.
template <class T>
Engine::Task<T> GenSendTask(Completion<T>& cb, std::string errorMsg)
{
    const Engine::Promise<T> promise;
    cb = [promise, errorMsg = std::move(errorMsg)](std::optional<T> value) {
        if (value)
            promise.Resolve(std::move(*value));
        else
            promise.Reject(Engine::Cancelled(errorMsg));
    };
    return promise.GetTask();
}

/// Percent-encodes everything but the unreserved characters of RFC 3986.
std::string EscapeString(std::string_view text);
/// A malformed escape stays as it is.
std::string UnescapeString(std::string_view text);

} // namespace QZFrame::TaskUtility
