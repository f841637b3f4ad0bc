/*
 * Links exchanges on the main thread to transfers on the web thread, matching them by id.
 * `OnInput` delivers news once a frame and then counts silence, while `Poll` and `Settle` wait for
 * news in between.
 */
#include "engine/web/WebClient.h"

#include "engine/core/Time.h"
#include "engine/web/WebExchange.h"

#include <algorithm>
#include <ranges>

namespace Engine
{
namespace
{

constexpr std::chrono::seconds SettlePatience{5};

} // namespace

WebClient::WebClient() = default;

WebClient::~WebClient()
{
    // A request may outlive this client; it has nothing to cancel then.
    for (const auto& [id, exchange] : _running)
        exchange->cancel = {};
}

void WebClient::Start(std::shared_ptr<WebExchange> exchange)
{
    if (!_thread)
        _thread = std::make_unique<WebThread>();
    const WebThread::Id id = _thread->Start(exchange->options);
    // The closure holds a plain pointer to the thread, so it must be emptied before the thread
    // goes.
    exchange->cancel = [thread = _thread.get(), id] { thread->Cancel(id); };
    _running.emplace(id, std::move(exchange));
}

void WebClient::Settle()
{
    // Skipping overdue exchanges lets the loop end when servers stay silent.
    const auto isAwaited = [](const auto& exchange) { return exchange->IsRunning() && !exchange->overdue; };
    while (std::ranges::any_of(std::views::values(_running), isAwaited))
    {
        if (_thread->WaitForNews(SettlePatience))
            DeliverNews();
        else
            for (const auto& [id, exchange] : _running)
                exchange->overdue = true;
    }
}

bool WebClient::Poll(std::chrono::milliseconds patience)
{
    if (_running.empty() || !_thread->WaitForNews(patience))
        return false;
    DeliverNews();
    return true;
}

void WebClient::OnInput()
{
    if (!_thread)
        return;
    DeliverNews();
    for (const auto& [id, exchange] : _running)
    {
        exchange->silentSeconds += Time::Delta();
        // `End` may run a callback that starts another request. Inserting into a map keeps this
        // iteration valid, and the ended entry stays until the next delivery.
        if (exchange->options.stallSeconds > 0 && exchange->silentSeconds > exchange->options.stallSeconds)
            exchange->End(WebResult::ConnectionError, "The transfer has stalled");
    }
}

void WebClient::DeliverNews()
{
    // A cancelled transfer may still have left news, which finds no entry here and is dropped.
    for (const auto& [id, news] : _thread->TakeNews())
        if (const auto found = _running.find(id); found != _running.end())
            found->second->Receive(news);

    // An ending has already let the web thread know.
    std::erase_if(_running, [](const auto& entry) { return !entry.second->IsRunning(); });
}

} // namespace Engine
