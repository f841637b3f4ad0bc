// How fast the TCP client receives and dispatches a burst of small pushes, against a bare read-and-parse loop.

#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/common/FrameHeader.h"
#include "protocol/common/common.pb.h"
#include "support/ScriptedPeer.h"

#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace
{

using namespace QZFrame;
using PbBase::FrameHeader;
using Push = PbBase::RespHeartBeat;

constexpr PbBase::Command PushCommand{100};
constexpr int Burst = 100'000;

/// The best of several runs, in seconds. `receive` returns once it has had `count` pushes from `peer`.
double Time(Testing::ScriptedPeer& peer, int count, const std::function<void(int)>& receive)
{
    // The whole burst is encoded before the clock starts, so that only its transfer and handling
    // are measured.
    Push push;
    push.set_msg("pong");
    push.set_timestamp(1'700'000'000);
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += NanoNet::EnCode({PushCommand, MessageType::Sync, i, push.SerializeAsString()});

    // Higher than a run is expected to take, so that the first run replaces it.
    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int run = 0; run < 30; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        // The writer needs its own thread: a burst larger than the socket buffers blocks `Write`
        // until `receive` drains them. The thread is joined at the end of each pass, after the
        // time is taken, so that two runs never write at once.
        const std::jthread sender([&] { peer.Write(bytes); });
        receive(count);
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

void ReadAndParse(int socket, int count)
{
    // What is left of an unfinished frame is held at the front, and one more read of up to
    // `MaxRecv` must fit behind it. Twice that size is enough as long as the unfinished frame is
    // no longer than `MaxRecv`.
    std::vector<uint8_t> buffer(2 * TcpConnection::MaxRecv);
    for (size_t held = 0; count > 0;)
    {
        // A failed read returns -1, which must not shrink `held`, so it counts as no bytes.
        held += std::max<ssize_t>(0, read(socket, &buffer[held], TcpConnection::MaxRecv));
        std::span<const uint8_t> rest(buffer.data(), held);
        for (; rest.size() >= FrameHeader::Size; --count)
        {
            // The header tells the body's length. If the body has not all arrived, the `break`
            // skips the `--count`, so the frame is counted only when a later pass finds it whole.
            const uint32_t length = FrameHeader::Read(rest.first<FrameHeader::Size>()).bodyLength;
            if (rest.size() < FrameHeader::Size + length)
                break;
            Push().ParseFromArray(rest.data() + FrameHeader::Size, static_cast<int>(length));
            rest = rest.subspan(FrameHeader::Size + length);
        }
        held = rest.size();
        // The remainder moves to the front for the next read. Source and target may overlap, which
        // `memmove` allows and `memcpy` does not.
        std::memmove(buffer.data(), rest.data(), held);
    }
}

double TimeBareLoop()
{
    Testing::ScriptedPeer peer;
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(peer.Port()), {htonl(INADDR_LOOPBACK)}};
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("Cannot connect");
    // Connecting first works on one thread, because the kernel completes the handshake for a
    // listening socket before anyone accepts.
    peer.Accept();
    const double seconds = Time(peer, Burst, [client](int count) { ReadAndParse(client, count); });
    close(client);
    return seconds;
}

double TimeClient(int burst)
{
    Engine::Runtime runtime({.contentFolder = QZ_CONTENT_DIR});
    QZLog::EnableLog = false;
    QZEntry::Event = EventMgr::Instance();
    NanoTcp& tcp = Engine::Object::Create("Client").Add<NanoTcp>();
    // The handler holds a reference to this counter, so it must outlive the frames that dispatch
    // pushes.
    int received = 0;
    tcp.OnSync<Push>(PushCommand, [&](const Push&) { ++received; });

    Testing::ScriptedPeer peer;
    tcp.Connect(peer.Port(), "127.0.0.1");
    peer.Accept();
    return Time(peer, burst, [&](int count) {
        // Each run counts from zero and pumps frames until its whole burst has been dispatched, so
        // no push is left over for the next run.
        received = 0;
        while (received < count)
            runtime.Frame(0);
    });
}

} // namespace

int main()
{
    QZLog::EnableLog = false;
    const double bare = TimeBareLoop();
    const double client = TimeClient(Burst);
    // Work that grows in step with the burst gives about 4, and work that grows with its square
    // about 16. The limit of 6 tells them apart and leaves room for noise.
    const double growth = TimeClient(4 * Burst) / client;

    fmt::print("{} pushes: bare loop {:.1f} ms, client {:.1f} ms, {:.2f} of the bare speed (budget: at least 0.5)\n",
               Burst, bare * 1000, client * 1000, bare / client);
    fmt::print("four times the burst takes {:.1f} times as long (budget: at most 6)\n", growth);
    // Both budgets must hold. A bare loop of 40 ms and a client of 70 ms give 0.57, which passes;
    // a client of 90 ms gives 0.44, which fails.
    return bare / client >= 0.5 && growth <= 6 ? EXIT_SUCCESS : EXIT_FAILURE;
}
