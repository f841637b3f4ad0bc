#pragma once

#include "engine/core/Callback.h"
#include "engine/web/WebRequest.h"

namespace QZFrame::Http
{

enum class HttpType
{
    Get = 0,
    Post = 1,
};

class HttpTaskBase;

/// The last argument of each is the caller's tag.
using CompleteCallback = Engine::Callback<HttpTaskBase&, const std::string&>;
using ErrorCallback = Engine::Callback<const std::string&, const std::string&>;
using ProgressCallback = Engine::Callback<float, const std::string&>;

/// One request, with its retries. A failed connection or an error status is final; a reply that cannot be decoded,
/// and a time-out, are tried again.
class HttpTaskBase
{
public:
    HttpTaskBase(std::string url, HttpType type, std::string tag, CompleteCallback onComplete, ErrorCallback onError,
                 ProgressCallback onProgress);
    virtual ~HttpTaskBase() = default;

    /// Sends a new web request in place of the last one.
    virtual void Start() = 0;
    /// Null before `Start`.
    virtual const Engine::WebRequest* GetWebRequest() const { return _request.get(); }

    /// Looks at the request and runs the callbacks that are due. True when the task is finished.
    bool Update();

    CompleteCallback OnComplete;
    ErrorCallback OnError;
    /// From 0 to 1, at most five times a second.
    ProgressCallback OnProgress;
    std::string Url;
    HttpType Type = HttpType::Post;
    std::string Tag;
    /// Seconds for each try; there is no time-out unless it is above 0.1.
    float TimeOut = 0;
    /// Seconds for which this try has been polled.
    float StartTime = 0;
    /// Game time of the last progress call.
    double LastUpdate = 0;
    int32_t TryCount = 5;
    /// Failed tries so far.
    int32_t CurTryCount = 0;

protected:
    void Send(Engine::WebOptions options);
    /// Takes a reply that has arrived whole and completes. Gives an error text instead when it cannot be decoded.
    virtual std::string Deliver();

private:
    bool FailOrRetry(const std::string& error, std::string_view retryLabel);

    std::unique_ptr<Engine::WebRequest> _request;
};

} // namespace QZFrame::Http
