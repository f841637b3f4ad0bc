/*
 * Keeps three game clients and a Billiards server in lockstep. The clients step in parallel, then
 * the shared frame count moves on, then the server is polled until it is idle. That count also
 * drives the server's clock, so server time stands still between steps.
 */
#include "system/PoolRoom.h"

#include <algorithm>
#include <future>

namespace Testing
{
namespace
{
constexpr uint32_t RoomId = 7;

QZServer::Options ServerOptions(const int64_t& frames)
{
    QZServer::Options options;
    // Multiplying before dividing keeps a default step exact: 6 frames give 6000 / 60 = 100 ms.
    options.clock = [&frames] { return 1'800'000'000'000 + frames * 1000 / 60; };
    return options;
}
} // namespace

PoolRoom::PoolRoom() : _server(ServerOptions(_frames))
{
    for (int index = 0; index <= Watcher; ++index)
        Restart(index);
    StepUntilAllShow("P_UIRoomReady(Clone)");
}

nlohmann::json PoolRoom::Describe() const
{
    return nlohmann::json::parse(_server.DescribeRoom(QZServer::GameKind::Billiards, RoomId));
}

void PoolRoom::Step(int frames)
{
    std::vector<std::future<void>> steps;
    for (auto& client : _clients)
        steps.push_back(std::async(std::launch::async, [&client, frames] { client->Step(frames); }));
    for (auto& step : steps)
        step.get();

    _frames += frames;
    while (_server.Poll())
        continue;
}

void PoolRoom::StepUntil(const std::function<bool()>& condition, double seconds)
{
    // Tests the condition before stepping at all. With 60 seconds and 6-frame steps, it throws
    // after frame 3606, the first past 3600.
    for (const int64_t start = _frames; !condition(); Step())
        if (static_cast<double>(_frames - start) > seconds * 60)
            throw std::runtime_error("Waited in vain in the room " + Describe().dump());
}

void PoolRoom::StepUntilAllShow(const std::string& path)
{
    StepUntil([&] { return std::ranges::all_of(_clients, [&](auto& client) { return client->IsShown(path); }); });
}

void PoolRoom::Restart(int index)
{
    // `emplace` destroys the old driver before starting its successor. Index 2 becomes user 3, who
    // is not among the seated 1 and 2.
    _clients.at(index).emplace(std::vector<std::string>{"billiards", "--entry", _server.EntryUrl(), "--room",
                                                        std::to_string(RoomId), "--seats", "1,2", "--user",
                                                        std::to_string(index + 1), "--seed", "5", "--lang", "en"});
}
} // namespace Testing
