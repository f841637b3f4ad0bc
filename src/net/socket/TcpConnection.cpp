/*
 * Runs one TCP socket on its own thread. The main thread posts work to the I/O context, where it
 * takes turns with the socket's handlers, so the socket, the buffers and `_open` need no lock; the
 * mutex guards only the report. Once connected, a wait for incoming data leads to reads, and each
 * read goes through the reassembler. An error while reading or reassembling closes the socket and
 * marks the report as ended.
 */
#include "net/socket/TcpConnection.h"

#include "net/bytes/ByteBuffer.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <array>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace QZFrame
{
namespace
{

using asio::ip::tcp;
using namespace std::chrono_literals;

/// Real time. A connect that takes longer is not one that `Settle` can be meant for.
constexpr auto ConnectPatience = 10s;
/// Reads in a row before sending and closing get their turn.
constexpr int MaxReadsAtOnce = 256;

} // namespace

/// Everything on the socket is done by the I/O thread, without blocking; only the report is shared.
class TcpConnection::Worker
{
public:
    Worker(std::string host, int32_t port, Reassembler reassemble) : _reassemble(std::move(reassemble))
    {
        asio::post(_io, [this, host = std::move(host), port] { Connect(host, port); });
        // Started last, when all other members exist, because the thread uses them at once.
        _thread = std::thread([this] { Run(); });
    }

    ~Worker()
    {
        // Posted and not called directly, so sends queued earlier still get their write. A host
        // lookup in progress holds up the join until it returns.
        asio::post(_io, [this] { _io.stop(); });
        _thread.join();
    }

    void Send(std::string bytes)
    {
        asio::post(_io, [this, bytes = std::move(bytes)] {
            // Added behind what earlier writes left over, which keeps the order of the frames.
            _unsent += bytes;
            Write();
        });
    }

    Report TakeReport()
    {
        const std::lock_guard lock(_mutex);
        // The two flags persist from report to report, but each error is handed out once.
        return {_report.connected, _report.ended, std::exchange(_report.errors, {})};
    }

    void Settle()
    {
        {
            std::unique_lock lock(_mutex);
            // The deadline counts from construction, so repeated calls share the same 10 seconds
            // instead of waiting that long each time.
            _decided.wait_until(lock, _patienceEnd, [this] { return _report.connected || _report.ended; });
            if (!_report.connected)
                return;
        }
        // Posted like any send, so it runs after all sends made before it. Both steps do nothing
        // once the connection has ended.
        std::packaged_task<void()> catchUp([this] {
            Write();
            Read();
        });
        const std::future<void> done = catchUp.get_future();
        asio::post(_io, [catchUp = std::move(catchUp)]() mutable { catchUp(); });
        done.wait();
    }

private:
    void Run()
    {
        // Without this guard `run` would return whenever no handler is pending, for example after
        // the socket is closed.
        const auto keepRunning = asio::make_work_guard(_io);
        // An exception leaves `run` without stopping the context, so the loop enters it again. The
        // thread therefore lasts until the destructor's stop.
        while (!_io.stopped())
        {
            try
            {
                _io.run();
            }
            catch (const std::exception& failure)
            {
                End(failure.what());
            }
        }
    }

    void Connect(const std::string& host, int32_t port)
    {
        // Checked before the cast to 16 bits, which would turn 65536 into 0.
        if (port < 1 || port > 65535)
            return End("Port " + std::to_string(port) + " is out of range");

        asio::error_code isName;
        asio::ip::address address = asio::ip::make_address(host, isName);
        // A failed lookup throws out of the handler, and `Run` turns that into the end of the
        // connection.
        if (isName)
            address = tcp::resolver(_io).resolve(tcp::v4(), host, "").begin()->endpoint().address();

        _socket.async_connect({address, static_cast<uint16_t>(port)}, [this](asio::error_code error) {
            if (error)
                return End();
            _socket.set_option(tcp::no_delay(true));
            // Makes reads and writes return `would_block` where they would otherwise stall the I/O
            // thread.
            _socket.non_blocking(true);
            _open = true;
            Publish([](Report& report) { report.connected = true; });
            AwaitBytes();
        });
    }

    void AwaitBytes()
    {
        // The error is not needed: after a close `_open` is false and `Read` does nothing, and
        // other errors show up in the read itself.
        _socket.async_wait(tcp::socket::wait_read, [this](asio::error_code) {
            Read();
            if (_open)
                AwaitBytes();
        });
    }

    void Read()
    {
        // At 8192 bytes a read, one turn takes at most 2 MiB. `AwaitBytes` then waits again, and
        // posted work gets in between.
        for (int reads = 0; _open && reads < MaxReadsAtOnce; ++reads)
        {
            asio::error_code error;
            const size_t count = _socket.read_some(asio::buffer(_byteBufferRecv), error);
            if (error == asio::error::would_block)
                return;
            // The peer's orderly close is an end without an error message.
            if (error)
                return End(error == asio::error::eof ? "" : error.message());
            Reassemble({_byteBufferRecv.data(), count});
        }
    }

    void Reassemble(std::string_view bytes)
    {
        try
        {
            // An unfinished frame stays in the buffer, so the next read continues it.
            _buffer.Stream().Append(bytes);
            _reassemble(_buffer);
            _buffer.Stream().Compact();
        }
        catch (const std::exception& failure)
        {
            End(failure.what());
        }
    }

    void Write()
    {
        while (_open && !_unsent.empty())
        {
            asio::error_code error;
            // Only the part the system took is erased: if it takes 6000 of 10000 bytes, the loop
            // goes on with the other 4000.
            _unsent.erase(0, _socket.write_some(asio::buffer(_unsent), error));
            if (error == asio::error::would_block)
                return AwaitRoom();
            if (error)
            {
                // Clearing the queue also ends the loop, since `_open` is still true. The end of
                // the connection is left to the reading side.
                _unsent.clear();
                Publish([&](Report& report) { report.errors.push_back("OnWrite --->>> " + error.message()); });
            }
        }
    }

    void AwaitRoom()
    {
        // Sends made while the socket is full share one wait. The handler resets the flag before
        // writing, so that write can wait again.
        if (std::exchange(_awaitingRoom, true))
            return;
        _socket.async_wait(tcp::socket::wait_write, [this](asio::error_code) {
            _awaitingRoom = false;
            Write();
        });
    }

    void End(std::string error = {})
    {
        _open = false;
        asio::error_code ignored;
        // The overload with an error code does not throw. `Run` calls this from its catch block,
        // where an exception would end the program.
        _socket.close(ignored);
        Publish([&](Report& report) {
            report.ended = true;
            if (!error.empty())
                report.errors.push_back(std::move(error));
        });
    }

    template <class Change>
    void Publish(Change change)
    {
        const std::lock_guard lock(_mutex);
        change(_report);
        _decided.notify_all();
    }

    // Declared before the socket, which is built on it and must be destroyed first.
    asio::io_context _io{1};
    tcp::socket _socket{_io};
    bool _open = false;
    bool _awaitingRoom = false;
    std::string _unsent;
    std::array<char, MaxRecv> _byteBufferRecv;
    ByteBuffer _buffer;
    Reassembler _reassemble;

    std::mutex _mutex;
    std::condition_variable _decided;
    Report _report;

    const std::chrono::steady_clock::time_point _patienceEnd = std::chrono::steady_clock::now() + ConnectPatience;
    std::thread _thread;
};

TcpConnection::TcpConnection(std::string host, int32_t port, Reassembler reassemble)
    : _worker(std::make_unique<Worker>(std::move(host), port, std::move(reassemble)))
{
}

// Defined here because deleting the worker needs its complete type.
TcpConnection::~TcpConnection() = default;

void TcpConnection::Send(std::string bytes)
{
    _worker->Send(std::move(bytes));
}

TcpConnection::Report TcpConnection::TakeReport()
{
    return _worker->TakeReport();
}

void TcpConnection::Settle()
{
    _worker->Settle();
}

} // namespace QZFrame
