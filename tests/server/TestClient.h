#pragma once

#include "protocol/common/Command.h"
#include "protocol/common/common.pb.h"
#include "qzserver/Server.h"

#include <gtest/gtest.h>

#include <deque>

namespace Testing
{

using PbBase::Command;

/// A real server on loopback, under a stepped clock.
class TestServer : public QZServer::Server
{
public:
    explicit TestServer(QZServer::Options options = {});

    /// Moves the clock on in small steps, polling after each.
    void Advance(int64_t milliseconds);
    int64_t Now() const { return _now; }

private:
    int64_t _now = 1'700'000'000'000;
};

/// A bare TCP client that keeps what it receives until the test takes it. Failures throw.
class TestClient
{
public:
    explicit TestClient(TestServer& server);
    /// Connects and authenticates as a host's user.
    TestClient(TestServer& server, uint32_t userId, PbBase::EnumPackageType game);
    /// Returns once the server has seen the connection close.
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    PbBase::ErrorCode Authenticate(const std::string& token, PbBase::EnumPackageType game);

    void SendBytes(std::string_view bytes);
    void Input(Command command, const google::protobuf::Message& message);

    template <class Reply>
    Reply Call(Command command, const google::protobuf::Message& request = PbBase::ReqClusterInfo())
    {
        return Parse<Reply>(Exchange(command, request));
    }

    /// The result code of a request.
    PbBase::ErrorCode Ask(Command command, const google::protobuf::Message& request = PbBase::ReqClusterInfo())
    {
        return Call<PbBase::RespAuth>(command, request).errcode();
    }

    /// The commands of the pushes that have not been taken, with everything that the server has sent so far.
    std::vector<Command> Pending();
    /// Takes pushes up to the first of this command, moving the clock on until there is one.
    template <class Push>
    Push Await(Command command)
    {
        return Parse<Push>(AwaitBody(command));
    }
    /// Drops the pushes that have not been taken.
    void Forget();
    /// Polls until the server closes the connection.
    void AwaitClose();

    static std::string Frame(Command command, const std::string& body, uint8_t type = 0);

private:
    template <class T>
    static T Parse(const std::string& body)
    {
        T message;
        EXPECT_TRUE(message.ParseFromString(body));
        return message;
    }

    std::string Exchange(Command command, const google::protobuf::Message& request);
    std::string AwaitBody(Command command);
    void PollUntil(const std::function<bool()>& done);
    void Read();

    TestServer& _server;
    int _socket;
    bool _closed = false;
    std::string _inbox;
    std::deque<std::pair<Command, std::string>> _pushes;
    std::deque<std::pair<Command, std::string>> _replies;
};

} // namespace Testing
