/*
 * Applies news from the web thread to one request. `Receive` passes blocks to `Store`, which gives
 * them to the callback, the file or memory, and passes a final result to `End`, which cancels,
 * closes the file and runs `onDone`.
 */
#include "engine/web/WebExchange.h"

#include "engine/core/Log.h"

namespace Engine
{

void WebExchange::Receive(const WebNews& news)
{
    silentSeconds = 0;
    overdue = false;
    status = news.status;
    // Later news may carry no length, so the largest one seen is kept.
    length = std::max(length, news.length);
    for (const std::string& block : news.blocks)
        if (IsRunning() && !Guard([&] { Store(block); }))
            End(WebResult::DataError, "The reply could not be taken in");
    if (news.result != WebResult::InProgress)
        End(news.result, news.error);
}

void WebExchange::Store(std::string_view block)
{
    received += block.size();
    if (options.onData)
    {
        if (!options.onData(block))
            End(WebResult::Aborted, "Request aborted");
    }
    else if (!options.saveTo.empty())
    {
        if (!_file.is_open())
            _file.open(options.saveTo, std::ios::binary);
        if (!_file.write(block.data(), std::ssize(block)))
            End(WebResult::DataError, "Cannot write " + options.saveTo.string());
    }
    else
    {
        body += block;
    }
}

void WebExchange::End(WebResult ending, std::string errorText)
{
    if (!IsRunning())
        return;
    // The result is set before `onDone` runs, so a callback that destroys the request re-enters
    // `End` and returns at the check above.
    result = ending;
    error = std::move(errorText);
    if (const auto drop = std::exchange(cancel, {}))
        drop();
    if (!options.saveTo.empty() && !CloseFile())
    {
        result = WebResult::DataError;
        error = "Cannot write " + options.saveTo.string();
    }
    if (result != WebResult::Aborted && options.onDone)
        Guard(options.onDone);
}

/// False when a good reply could not be stored. A file that was begun and is not whole is removed.
bool WebExchange::CloseFile()
{
    const bool succeeded = result == WebResult::Success;
    // A successful reply with no body has not opened the file yet; this leaves an empty one.
    if (succeeded && !_file.is_open())
        _file.open(options.saveTo, std::ios::binary);
    const bool begun = _file.is_open();
    _file.close();

    std::error_code ignored;
    // Closing flushes, so the stream's state now covers the last write too.
    if (begun && (!succeeded || !_file))
        std::filesystem::remove(options.saveTo, ignored);
    return !succeeded || _file;
}

} // namespace Engine
