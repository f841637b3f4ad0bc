#pragma once

#include <httplib.h>

#include <thread>

namespace Testing
{

/// An HTTP server on a free loopback port. Add the routes, then call `Start`. Its user links cpp-httplib.
class ScriptedWeb : public httplib::Server
{
public:
    ScriptedWeb() : _port(bind_to_any_port("127.0.0.1")) { set_keep_alive_max_count(1); }
    ~ScriptedWeb() override
    {
        stop();
        if (_thread.joinable())
            _thread.join();
    }

    void Start()
    {
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    /// Answers a GET of `path` with fixed bytes.
    void Offer(const std::string& path, const std::string& bytes)
    {
        Get(path, [bytes](const auto&, auto& reply) { reply.set_content(bytes, "application/octet-stream"); });
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port;
    std::thread _thread;
};

} // namespace Testing
