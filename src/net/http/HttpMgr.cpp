#include "net/http/HttpMgr.h"

#include "engine/core/Log.h"
#include "frame/log/QZLog.h"
#include "host/Secrets.h"

namespace QZFrame::Http
{

HttpTaskBase& HttpMgr::Post(std::string url, std::string param, std::string tag, CompleteCallback onComplete,
                            ErrorCallback onError, ProgressCallback onProgress)
{
    auto task = std::make_unique<HttpTaskByte>(std::move(url), HttpType::Post, std::move(tag), std::move(onComplete),
                                               std::move(onError), std::move(onProgress));
    task->Param = std::move(param);
    return Launch(std::move(task));
}

HttpTaskBase& HttpMgr::Post(std::string url, Form param, HttpType type, std::string tag, CompleteCallback onComplete,
                            ErrorCallback onError, ProgressCallback onProgress)
{
    auto task = std::make_unique<HttpTaskForm>(std::move(url), type, std::move(tag), std::move(onComplete),
                                               std::move(onError), std::move(onProgress));
    task->Param = std::move(param);
    return Launch(std::move(task));
}

HttpTaskBase& HttpMgr::GetTexture(std::string url, Engine::Ref<Engine::Image> img, std::string tag,
                                  CompleteCallback onComplete, ErrorCallback onError, ProgressCallback onProgress)
{
    ForgetTexture(img);
    auto task = std::make_unique<HttpTaskTexture>(std::move(url), HttpType::Get, std::move(tag), std::move(onComplete),
                                                  std::move(onError), std::move(onProgress));
    task->Param = std::move(img);
    return Launch(std::move(task));
}

void HttpMgr::ForgetTexture(const Engine::Ref<Engine::Image>& img)
{
    for (const auto* agents : {&_taskAgents, &_curTask})
        for (const Agent& agent : *agents)
            if (auto* download = dynamic_cast<HttpTaskTexture*>(agent.Task()); download && download->Param == img)
                download->Param = nullptr;
}

void HttpMgr::OnUpdate()
{
    if (_curTask.size() < MaxTask && !_taskAgents.empty())
    {
        _curTask.push_back(std::move(_taskAgents.front()));
        _taskAgents.pop_front();
    }
    for (auto i = std::ssize(_curTask) - 1; i >= 0; --i)
    {
        bool finished = true;
        QZLog::Guard([&] { finished = _curTask[i].Update(); });
        if (finished)
            _curTask.erase(_curTask.begin() + i);
    }
}

HttpTaskBase& HttpMgr::Launch(std::unique_ptr<HttpTaskBase> task)
{
    QZLog::Log("--[HTTP 发送]--URL = " + Flutter::WithoutSecrets(task->Url));
    Agent& agent = _taskAgents.emplace_back(std::move(task));
    agent.Start();
    return *agent.Task();
}

void HttpMgr::Exchange(std::string url, const Traffic::ProtoMessage& req, std::shared_ptr<Traffic::ProtoMessage> reply,
                       Engine::Callback<const std::string&> onError, std::function<void(bool)> settle)
{
    const auto fail = [onError = std::move(onError), settle](const std::string& error, const std::string& /*tag*/) {
        QZLog::Guard([&] { onError(error); });
        settle(false);
    };
    const auto succeed = [reply = std::move(reply), settle, fail](HttpTaskBase& task, const std::string& tag) {
        try
        {
            Traffic::Parse(task.GetWebRequest()->Body(), *reply);
        }
        catch (const std::exception& failure)
        {
            QZLog::Error(failure.what());
            return fail(failure.what(), tag);
        }
        Traffic::LogReceived(Traffic::Http, *reply);
        settle(true);
    };

    Traffic::LogSent(Traffic::Http, req);
    Post(std::move(url), Traffic::Serialize(req), "", succeed, fail);
}

} // namespace QZFrame::Http
