#pragma once

#include "engine/web/WebThread.h"

#include <fstream>

namespace Engine
{

/// The main thread's side of a request. `WebClient` shares it, so that it outlives a callback that drops the request.
class WebExchange
{
public:
    explicit WebExchange(WebOptions options) : options(std::move(options)) {}

    /// Takes the news in and runs the callbacks.
    void Receive(const WebNews& news);
    /// Only the first ending counts.
    void End(WebResult ending, std::string errorText);

    bool IsRunning() const { return result == WebResult::InProgress; }

    const WebOptions options;
    WebResult result = WebResult::InProgress;
    std::string error;
    int status = 0;
    uint64_t length = 0;
    uint64_t received = 0;
    std::string body;

    /// Set while the web thread carries the transfer. It drops the transfer there at once, so that an ending does
    /// not wait for the next frame: a request that has not been sent by then never is.
    std::function<void()> cancel;

    double silentSeconds = 0;
    /// `WebClient::Settle` has waited for it in vain, and will not do so again until it shows life.
    bool overdue = false;

private:
    void Store(std::string_view block);
    bool CloseFile();

    std::ofstream _file;
};

} // namespace Engine
