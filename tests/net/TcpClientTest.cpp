/*
 * Drives the TCP client against a scripted peer and compares what reaches handlers, waiting calls
 * and the error list with what the peer wrote. The fixture connects in its constructor; a test
 * then writes bytes through the peer and pumps, which lets the sockets settle before frames are
 * stepped. Handlers and coroutines append to one shared list, so its order shows which ran first.
 * The last test turns to the older client, which packs its messages differently.
 */
#include "frame/FrameMsg.h"
#include "frame/event/EventMgr.h"
#include "net/bytes/ByteBuffer.h"
#include "net/legacy/SocketMgr.h"
#include "net/tcp/NanoTcp.h"
#include "net/tcp/TcpHeartBeat.h"
#include "protocol/common/common.pb.h"
#include "support/ScriptedPeer.h"
#include "support/frame/FrameTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace QZFrame;
using PbBase::Command;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Any message with a text will do.
using Note = PbBase::ReqHeartBeat;
constexpr Command Ask{100};
constexpr Command Reply{101};

Note NoteOf(const std::string& text)
{
    Note note;
    note.set_msg(text);
    return note;
}

std::string Frame(const std::string& text, Command command = Reply)
{
    // The tests also answer calls with these frames, although the type is Sync and the index 0, so
    // a reply is matched by its command.
    return NanoNet::EnCode({command, MessageType::Sync, 0, NoteOf(text).SerializeAsString()});
}

class TcpClient : public Testing::FrameTest
{
protected:
    TcpClient()
    {
        EventMgr::On(FrameMsg::TcpConnectSuccess, [this] { ++connects; });
        Connect();
    }

    void Connect()
    {
        tcp->Connect(peer.Port(), "127.0.0.1");
        peer.Accept();
        Pump();
    }

    void Pump(int frames = 1)
    {
        tcp->Settle();
        QZEntry::Socket->Settle();
        Step(frames);
    }

    void Receive(std::string_view bytes)
    {
        peer.Write(bytes);
        Pump();
    }

    void Listen()
    {
        tcp->OnSync<Note>(Reply, [this](const Note& note) { heard.push_back("push " + note.msg()); });
    }

    /// Asks `times` times, one after the other.
    Engine::Task<> Call(int times = 1, std::string tag = {}, float timeOut = 0)
    {
        // The coroutine outlives the statement that starts it, so tag is taken by value; a
        // reference to the caller's temporary would dangle after the first co_await.
        try
        {
            while (times-- > 0)
                heard.push_back("reply " + (co_await tcp->Call<Note>(Ask, Reply, Note(), tag, timeOut)).msg());
        }
        catch (const Engine::Cancelled& stopped)
        {
            heard.push_back(tag + stopped.what());
        }
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Engine::Ref<NanoTcp> tcp = QZEntry::Tcp;
    Testing::ScriptedPeer peer;
    std::vector<std::string> heard;
    int connects = 0;
};

TEST_F(TcpClient, FramesArriveHoweverTheyAreCut)
{
    Listen();
    for (const char byte : Frame("slow"))
        Receive({&byte, 1});
    const std::string large(30'000, 'x');
    const std::string last = Frame("last");
    Receive(Frame("a") + Frame("") + Frame(large) + last.substr(0, 10));
    // The peer hangs up right behind the last bytes, and the frame they complete must still be
    // delivered.
    peer.Write(last.substr(10));
    peer.HangUp();
    while (tcp->IsConnect())
        Pump();

    EXPECT_THAT(heard, ElementsAre("push slow", "push a", "push ", "push " + large, "push last"));
    EXPECT_EQ(connects, 1);
}

TEST_F(TcpClient, ACallTakesTwoIndexesAndAnInputOne)
{
    Call();
    tcp->Input(Ask, Note());
    // An empty body leaves just the 17 header bytes, so two messages make 34.
    ByteBuffer sent(peer.Read(34));
    EXPECT_EQ(NanoNet::DeCode(sent, 0).value().ToString(), "[Cmd = 100, MsgType = Req, MsgIndex=1]");
    EXPECT_EQ(NanoNet::DeCode(sent, 0).value().ToString(), "[Cmd = 100, MsgType = Input, MsgIndex=2]");
    tcp->Close();
}

TEST_F(TcpClient, ContinuationsRunBeforeHandlersAndBeforeTheNextFrame)
{
    Listen();
    Call(2);
    Call(1);
    // Frame 1 answers both waiting calls, then reaches the handler. The first task asks again as
    // it resumes, early enough for frame 2 to answer it, and frame 3 finds no call left.
    Receive(Frame("1") + Frame("2") + Frame("3"));
    EXPECT_THAT(heard, ElementsAre("reply 1", "reply 1", "push 1", "reply 2", "push 2", "push 3"));
}

TEST_F(TcpClient, ABadBodyOrAThrowingHandlerCostsOnlyItsOwnFrame)
{
    tcp->OnSync<Note>(Reply, [this](const Note& note) {
        if (note.msg() == "throw")
            throw std::runtime_error("thrown");
        if (note.msg() == "off")
            tcp->OffSync(Reply);
    });
    // This second handler shows how far a failure goes: it misses the frame on which the first one
    // throws, yet still gets the frame during which the first calls OffSync.
    Listen();
    Call();
    Receive(NanoNet::EnCode({Reply, MessageType::Resp, 0, "\xFF"}) + Frame("throw") + Frame("off") + Frame("unheard"));

    EXPECT_THAT(heard, ElementsAre("reply throw", "push off"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ReqHeartBeat"), HasSubstr("thrown")));
}

TEST_F(TcpClient, AStoppedRequestUnwindsItsTask)
{
    Call(1, "tagged ");
    Call(1, "timed ", 0.5f);
    Call(1, "untimed ", 0.1f);
    tcp->Stop("tagged ");
    // Half a second runs out between frames 29 and 31. The request that passed 0.1 is still
    // waiting after that, so this limit has no effect and Close has to end it.
    Pump(29);
    EXPECT_THAT(TakeHeard(), ElementsAre("tagged ReqHeartBeat error"));
    Pump(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("timed ReqHeartBeat error"));
    tcp->Close();
    EXPECT_THAT(TakeHeard(), ElementsAre("untimed ReqHeartBeat error"));
}

TEST_F(TcpClient, AReplacedSocketTakesNeitherTheNewOneNorTheRequestsWithIt)
{
    Call();
    peer.HangUp();
    // Settling without a step leaves the loss of the old socket unhandled while Connect replaces
    // it. The call made on the old connection then gets its answer over the new one.
    tcp->Settle();
    Connect();
    Receive(Frame("late"));
    EXPECT_TRUE(tcp->IsConnect());
    EXPECT_THAT(heard, ElementsAre("reply late"));

    tcp->Connect(peer.Port(), "127.0.0.1");
    tcp->Settle();
    tcp->Close();
    Pump();
    EXPECT_EQ(connects, 2);
}

TEST_F(TcpClient, WhatIsSentJustBeforeClosingStillGoesOut)
{
    for (int i = 0; i < 100; ++i)
        tcp->Input(Ask, Note());
    tcp->Close();
    EXPECT_THAT(peer.Read(2000), SizeIs(1700));
}

TEST_F(TcpClient, AnOversizedHeaderOrABadPortEndsTheConnection)
{
    Listen();
    // As a little-endian length this is 0x00100001, or 1048577. These four bytes of the header are
    // enough for the refusal. The explicit size keeps the literal from ending at its first zero.
    Receive(Frame("before") + std::string("\x01\x00\x10\x00", 4));
    EXPECT_THAT(heard, ElementsAre("push before"));
    EXPECT_FALSE(tcp->IsConnect());

    // Cut to 16 bits, this number would be the peer's own port.
    tcp->Connect(65536 + peer.Port(), "127.0.0.1");
    Pump();
    EXPECT_FALSE(tcp->IsConnect() || tcp->IsConnecting());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("1048577"), HasSubstr("out of range")));
}

TEST_F(TcpClient, ANewConnectionIsNotChargedWithTheUnansweredPingsOfTheLast)
{
    QZEntry::HeartBeat->StartHeartBeat();
    Pump(21 * 60);
    tcp->Close();
    EXPECT_THAT(TakeErrors(), testing::AllOf(SizeIs(5), testing::Each(HasSubstr("HeartBeat Resp = null"))));

    QZEntry::HeartBeat->StopHeartBeat();
    Connect();
    QZEntry::HeartBeat->StartHeartBeat();
    Pump(10 * 60);
    EXPECT_TRUE(QZEntry::HeartBeat->isStartHeartBeat);
    Receive(Frame("pong", Command::Resp_Heart_Beat));
}

TEST_F(TcpClient, TheOlderClientKeepsASplitFrameAndFailsWithoutAnAddress)
{
    SocketMgr& older = *QZEntry::Socket;
    older.ReConnect();
    Pump();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_FALSE(older.IsConnecting());

    tcp->Close();
    older.Connect(peer.Port(), "localhost");
    peer.Accept();
    Pump();
    older.OnSync<Note>(3, [this](const Note& note) { heard.push_back(note.msg()); });
    const auto reply = older.Call<Note>(3, Note());
    EXPECT_EQ(peer.Read(8), PacketParser::Pack(3, ""));

    const std::string frames = PacketParser::Pack(3, "") + PacketParser::Pack(3, NoteOf("split").SerializeAsString());
    // 18 bytes are the first packet of 8 and ten bytes of the second. The empty packet answers the
    // call and also reaches the handler, hence the empty string in the list.
    Receive(frames.substr(0, 18));
    Receive(frames.substr(18));
    EXPECT_TRUE(reply.IsDone());
    EXPECT_THAT(heard, ElementsAre("", "split"));
}

} // namespace
