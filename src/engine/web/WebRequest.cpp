/*
 * Forwards the public calls to a shared exchange that holds all the state and is handed to
 * `WebClient` on construction. Destroying the request aborts it, so one dropped early ends without
 * `onDone`.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/WebClient.h"
#include "engine/web/WebExchange.h"

namespace Engine
{

WebRequest::WebRequest(WebOptions options) : _exchange(std::make_shared<WebExchange>(std::move(options)))
{
    Use<WebClient>().Start(_exchange);
}

WebRequest::~WebRequest()
{
    Abort();
}

void WebRequest::Abort()
{
    _exchange->End(WebResult::Aborted, "Request aborted");
}

const std::string& WebRequest::Url() const
{
    return _exchange->options.url;
}

WebResult WebRequest::Result() const
{
    return _exchange->result;
}

const std::string& WebRequest::Error() const
{
    return _exchange->error;
}

int WebRequest::Status() const
{
    return _exchange->status;
}

uint64_t WebRequest::ReceivedBytes() const
{
    return _exchange->received;
}

float WebRequest::Progress() const
{
    if (IsDone())
        return 1;
    // A length of 0 means none is known. With 50 of 200 bytes this gives 0.25; an ending of any
    // kind gives 1 above.
    return _exchange->length ? static_cast<float>(_exchange->received) / static_cast<float>(_exchange->length) : 0;
}

const std::string& WebRequest::Body() const
{
    return _exchange->body;
}

} // namespace Engine
