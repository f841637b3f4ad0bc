#pragma once

#include "engine/core/Ref.h"
#include "net/http/HttpTaskBase.h"

#include <map>

namespace Engine
{
class Image;
}

namespace QZFrame::Http
{

using Form = std::map<std::string, std::string>;

/// Posts raw bytes.
class HttpTaskByte : public HttpTaskBase
{
public:
    using HttpTaskBase::HttpTaskBase;
    void Start() override;

    std::string Param;
};

/// Sends fields: as the body of a POST, or as the query of a GET.
class HttpTaskForm : public HttpTaskBase
{
public:
    using HttpTaskBase::HttpTaskBase;
    void Start() override;

    Form Param;
};

/// Downloads a picture into an image, if that is still there.
class HttpTaskTexture : public HttpTaskBase
{
public:
    using HttpTaskBase::HttpTaskBase;
    void Start() override;

    Engine::Ref<Engine::Image> Param;

protected:
    std::string Deliver() override;
};

/// Holds a task while the manager polls it.
template <class T>
class HttpTaskAgent
{
public:
    explicit HttpTaskAgent(std::unique_ptr<T> task) : _task(std::move(task)) {}

    T* Task() const { return _task.get(); }

    void Start()
    {
        if (_task)
            _task->Start();
    }
    /// True when finished.
    bool Update() { return !_task || _task->Update(); }

private:
    std::unique_ptr<T> _task;
};

} // namespace QZFrame::Http
