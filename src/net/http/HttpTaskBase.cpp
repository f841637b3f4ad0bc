#include "net/http/HttpTaskBase.h"

#include "engine/core/Time.h"
#include "frame/log/QZLog.h"
#include "host/Secrets.h"

#include <fmt/format.h>

namespace QZFrame::Http
{
namespace
{

/// Seconds.
constexpr double ProgressInterval = 0.2;

} // namespace

HttpTaskBase::HttpTaskBase(std::string url, HttpType type, std::string tag, CompleteCallback onComplete,
                           ErrorCallback onError, ProgressCallback onProgress)
    : OnComplete(std::move(onComplete)), OnError(std::move(onError)), OnProgress(std::move(onProgress)),
      Url(std::move(url)), Type(type), Tag(std::move(tag))
{
}

bool HttpTaskBase::Update()
{
    using enum Engine::WebResult;
    const Engine::WebRequest* request = GetWebRequest();
    if (!request)
        return true;

    if (request->Result() == ConnectionError || request->Result() == StatusError)
    {
        QZLog::Error("--[HTTP 接收]--URL = " + Flutter::WithoutSecrets(request->Url()) +
                     ", ERROR = " + request->Error());
        OnError(request->Error(), Tag);
        return true;
    }
    if (request->IsDone())
    {
        const std::string error = request->Result() == Success ? Deliver() : request->Error();
        return error.empty() || FailOrRetry(error, "--[HTTP 请求出错]--");
    }

    StartTime += Engine::Time::Delta();
    if (TimeOut > 0.1f && TimeOut < StartTime)
        return FailOrRetry("TimeOut", "--[HTTP 请求超时]--");
    if (OnProgress && Engine::Time::Now() - LastUpdate > ProgressInterval)
    {
        LastUpdate = Engine::Time::Now();
        OnProgress(request->Progress(), Tag);
    }
    return false;
}

void HttpTaskBase::Send(Engine::WebOptions options)
{
    options.stallSeconds = 0; // `TimeOut` alone decides how long a try may take.
    _request = std::make_unique<Engine::WebRequest>(std::move(options));
}

std::string HttpTaskBase::Deliver()
{
    OnComplete(*this, Tag);
    return {};
}

bool HttpTaskBase::FailOrRetry(const std::string& error, std::string_view retryLabel)
{
    if (++CurTryCount >= TryCount)
    {
        OnError(error, Tag);
        return true;
    }
    StartTime = 0;
    LastUpdate = 0;
    QZLog::Log(fmt::format("{}重试请求:{}/{}", retryLabel, CurTryCount, TryCount));
    Start();
    return false;
}

} // namespace QZFrame::Http
