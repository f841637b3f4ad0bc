#pragma once

#include "engine/core/Services.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

namespace Engine
{

class WebExchange;
class WebThread;

/// Carries every `WebRequest` of the run and brings them up to date early in each frame.
class WebClient : public System
{
public:
    WebClient();
    ~WebClient() override;

    void Start(std::shared_ptr<WebExchange> exchange);

    /// Blocks until every request has ended, or has been silent for some seconds of real time.
    /// This lets a stepped clock run over real sockets.
    void Settle();

    /// Takes news in between frames, waiting a little for some. False if none came.
    bool Poll(std::chrono::milliseconds patience);

    void OnInput() override;

private:
    void DeliverNews();

    /// Started by the first request.
    std::unique_ptr<WebThread> _thread;
    std::map<uint64_t, std::shared_ptr<WebExchange>> _running;
};

} // namespace Engine
