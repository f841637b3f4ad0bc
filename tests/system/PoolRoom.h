#pragma once

#include "qzserver/Server.h"
#include "support/Driver.h"

#include <array>
#include <optional>

namespace Testing
{
/// A Billiards room on a real server, with a `qzgames` process for each of two players and a watcher. All four
/// follow one stepped clock, and the server speaks only between steps.
class PoolRoom
{
public:
    /// Clients 0 and 1 sit on those seats.
    static constexpr int Watcher = 2;

    /// Returns once everybody is in the room.
    PoolRoom();

    Driver& Client(int index) { return *_clients.at(index); }
    /// The server's view of the room.
    nlohmann::json Describe() const;

    /// Runs the clients, and then lets the server answer. They hear it in their next step.
    void Step(int frames = 6);
    /// Throws if the condition does not hold within that much game time.
    void StepUntil(const std::function<bool()>& condition, double seconds = 60);
    void StepUntilAllShow(const std::string& path);

    /// Kills a client's process, as a phone might, and starts a new one for the same user.
    void Restart(int index);

private:
    int64_t _frames = 0;
    QZServer::Server _server;
    std::array<std::optional<Driver>, 3> _clients;
};
} // namespace Testing
