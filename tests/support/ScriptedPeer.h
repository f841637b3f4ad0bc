#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Testing
{

/// The far end of a TCP connection, worked by hand: it says only what the test tells it to.
/// It listens on a free loopback port. Waiting in vain throws, after a generous real deadline.
class ScriptedPeer
{
public:
    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    uint16_t Port() const { return _port; }

    /// Takes the next connection, in place of the present one.
    void Accept();
    /// Stops early when the other side has gone.
    void Write(std::string_view bytes);
    /// Gives fewer bytes only when the other side has closed.
    std::string Read(size_t count);
    void HangUp();
    /// From now on connecting to the port is refused.
    void StopListening();

private:
    int _listener = -1;
    int _connection = -1;
    uint16_t _port = 0;
};

} // namespace Testing
