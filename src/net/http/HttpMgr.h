#pragma once

#include "frame/BaseFrameComponent.h"
#include "net/TaskUtility.h"
#include "net/Traffic.h"
#include "net/http/HttpTasks.h"

#include <deque>

namespace QZFrame::Http
{

/// The module's HTTP requests, reached as `QZEntry::Http`. A request runs from the moment it is posted and is never
/// cancelled; its callbacks run in a later update, on the main thread.
///
/// Each untyped operation gives the task, on which a time-out may be set. The reference is good until the next update.
class HttpMgr : public BaseFrameComponent
{
public:
    /// The most tasks that are polled at once.
    static constexpr size_t MaxTask = 5;

    HttpTaskBase& Post(std::string url, std::string param, std::string tag, CompleteCallback onComplete,
                       ErrorCallback onError = {}, ProgressCallback onProgress = {});
    HttpTaskBase& Post(std::string url, Form param, HttpType type, std::string tag, CompleteCallback onComplete,
                       ErrorCallback onError = {}, ProgressCallback onProgress = {});

    /// Shows the picture at `url` in `img`, unless a later download into the same image has been asked for by then.
    HttpTaskBase& GetTexture(std::string url, Engine::Ref<Engine::Image> img, std::string tag = {},
                             CompleteCallback onComplete = {}, ErrorCallback onError = {},
                             ProgressCallback onProgress = {});
    /// No download that is under way will fill `img`: for a view that now shows something else.
    void ForgetTexture(const Engine::Ref<Engine::Image>& img);

    /// Posts a message and gives the reply. On failure `onError` gets the reason, and then the await throws
    /// `Engine::Cancelled`.
    template <class Reply>
    Engine::Task<Reply> Post(std::string webRequestUri, const Traffic::ProtoMessage& req,
                             Engine::Callback<const std::string&> onError = {})
    {
        TaskUtility::Completion<Reply> complete;
        auto task = TaskUtility::GenSendTask(complete, Traffic::ErrorText(req));
        const auto reply = std::make_shared<Reply>();
        Exchange(std::move(webRequestUri), req, reply, std::move(onError), [complete, reply](bool succeeded) {
            complete(succeeded ? std::optional(std::move(*reply)) : std::nullopt);
        });
        return task;
    }

protected:
    void OnUpdate() override;

private:
    using Agent = HttpTaskAgent<HttpTaskBase>;

    HttpTaskBase& Launch(std::unique_ptr<HttpTaskBase> task);
    void Exchange(std::string url, const Traffic::ProtoMessage& req, std::shared_ptr<Traffic::ProtoMessage> reply,
                  Engine::Callback<const std::string&> onError, std::function<void(bool succeeded)> settle);

    /// Posted, and not yet polled.
    std::deque<Agent> _taskAgents;
    std::deque<Agent> _curTask;
};

} // namespace QZFrame::Http
