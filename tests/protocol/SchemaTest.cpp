/*
 * Pins the wire format of the protocol messages and of the frame header to literal bytes. The
 * tests of the message groups hand samples, a message type with its fields as text and as hex, to
 * one helper. It builds one message from the text and another from the bytes, so that writing and
 * reading are checked separately. The last two tests cover values that the schema does not know
 * and the fixed layout of the header.
 */
#include "protocol/billiards/billiardsMessage.pb.h"
#include "protocol/common/FrameHeader.h"
#include "protocol/common/common.pb.h"
#include "protocol/common/http.pb.h"
#include "protocol/ludo/ludoMessage.pb.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <sstream>

// The bytes below were worked out by hand, so that a changed field number or type cannot pass as a round trip would.

namespace
{

using google::protobuf::Message;

std::string Bytes(const std::string& hex)
{
    std::istringstream in(hex);
    std::string bytes;
    // Extraction skips white space, so the double gaps between fields are for the reader alone. It
    // goes into an unsigned because a char would take a single digit as a character. Text that is
    // not hex ends the loop and cuts the result short.
    for (unsigned byte = 0; in >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

struct Sample
{
    // Refers to a temporary that lives for the call to ExpectEncodings, so a Sample must not be
    // kept beyond it. It serves as a prototype whose New() makes the messages.
    const Message& type;
    const char* fields;
    const char* hex;
};

void ExpectEncodings(std::initializer_list<Sample> samples)
{
    for (const Sample& sample : samples)
    {
        // A failed ASSERT leaves this helper and skips the remaining samples; the trace says which
        // one it was.
        SCOPED_TRACE(sample.type.GetTypeName() + " " + sample.fields);
        const std::unique_ptr<Message> built(sample.type.New());
        const std::unique_ptr<Message> parsed(sample.type.New());
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(sample.fields, built.get()));
        EXPECT_EQ(built->SerializeAsString(), Bytes(sample.hex));
        ASSERT_TRUE(parsed->ParseFromString(Bytes(sample.hex)));
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*built, *parsed));
    }
}

TEST(Schema, CommonMessagesHaveTheServersBytes)
{
    using namespace PbBase;
    // A field starts with number * 8 + wire type. RoomID is field 3, so 18, then 300 as a varint:
    // 300 = 2 * 128 + 44, low part first with its high bit set, gives AC 02. An empty message such
    // as LudoRoomId {} still takes two bytes, 12 00.
    ExpectEncodings({
        {ReqAuth(), "Token: 'a' PackageType: Billiards RoomID: 300 AppVer: 'b' Platform: 'c'",
         "0A 01 61  10 03  18 AC 02  22 01 62  2A 01 63"},
        {RespAuth(), "ErrCode: LudoTableIsFull LudoRoomId {} GhostRoomId { value: 7 }", "08 F6 07  12 00  32 02 08 07"},
        {RespHeartBeat(), "Msg: 'p' TimeStamp: 5", "0A 01 70  10 05"},
        {RespQueryRank(), "ErrCode: OK RankData { Rank: 1 } MyRankData { UID: 9 } CurPage: 2 PageSize: 10 TotalPage: 3",
         "08 01  12 02 08 01  1A 02 38 09  20 02  28 0A  30 03"},
        {RankItem(), "AvatarUrl: 'a' Nickname: 'b' Sex: Female Age: 20 Score: 128",
         "12 01 61  1A 01 62  20 02  28 14  30 80 01"},
        {NodeInfo(), "RoomList: [7, 300]", "22 03 07 AC 02"},
        {ReqEntry(), "Secret: 'a' GameType: 'b' Platform: 'c' App: 'd' Env: '2' UserId: 1 ResVersion: 'e'",
         "0A 01 61  12 01 62  1A 01 63  22 01 64  2A 01 32  30 01  3A 01 65"},
        {RespEntry(),
         "ErrCode: OK LoginUrl: 'a' RegisterUrl: 'b' TcpUrl { Host: 'h' Port: 80 } BundleUrl: 'c' OpenLog: 1",
         "08 01  12 01 61  1A 01 62  22 05 0A 01 68 10 50  32 01 63  38 01"},
        {RespLogin(), "ErrCode: OK Token: 'a' UserId: 4 NickName: 'b'", "08 01  12 01 61  18 04  22 01 62"},
        {BigNum(), "Sign: true High: 1 Low: 2", "08 01  10 01  18 02"},
        {FloatValue(), "value: 1", "0D 00 00 80 3F"},
    });
}

TEST(Schema, LudoMessagesHaveTheServersBytes)
{
    using namespace Pb::Ludo;
    // From field 16 on the tag takes two bytes: NickName has 16 * 8 + 2 = 130, written 82 01.
    // GoldCoin: -1 takes ten bytes because a negative number is widened to 64 bits first.
    ExpectEncodings({
        {LudoReqSelectChess(), "ChessId: 2 Point: 6", "08 02  10 06"},
        {LudoInputRoomInfo(), "RoomID: 1234 UserList {} UserList { UID: 9 SeatPos: 4294967295 }",
         "08 D2 09  12 00  12 08 08 09 18 FF FF FF FF 0F"},
        {LudoGameInfo(),
         "Rounds: 1 MasterPId: 2 State: GsMove Operation: SelectChess TimeOut { Second: 9 MillSecond: 1 } "
         "CurTimeStamp {} Point { value: 3 } PointList: [6, 3] LudoPlayerInfoList {}",
         "08 01  10 02  18 03  20 03  2A 04 08 09 10 01  32 00  3A 02 08 03  42 02 06 03  4A 00"},
        {LudoPlayerInfo(),
         "UserId: 5 PlayerId: 1 LudoChessList { Id: 4 Cell { Id: 5 Type: Special } } Auto { value: true } Win {} "
         "UserRank {} CheckerboardSkinId {} NickName { value: 'a' } Sex {}",
         "08 05  10 01  1A 08 08 04 12 04 08 05 10 03  3A 02 08 01  42 00  5A 00  7A 00  82 01 03 0A 01 61  9A 01 00"},
        {LudoSyncToRoll(), "RevokeInfo { UseTimesInRound: 1 RemainTimes: 9 NeedDiamonds: 500 RevokeOff: true }",
         "12 09 08 01 10 09 18 F4 03 20 01"},
        {LudoRespBuySkin(), "LudoUserSkin { Id: 7 SkinType: ChessSkin InUse: true } Diamond {} GoldCoin: -1",
         "12 06 08 07 10 02 18 01  1A 00  20 FF FF FF FF FF FF FF FF FF 01"},
    });
}

TEST(Schema, BilliardsMessagesHaveTheServersBytes)
{
    using namespace Pb::Billiards;
    // Coordinates are plain varints, so Y: -125000 takes ten bytes; as sint32 it would take three.
    ExpectEncodings({
        {Ball(), "Id: 3 Pos {} Type: Solid Rot {}", "08 03  12 00  18 02  22 00"},
        {InputHit(), "Ring: 7 CueInfo { Angle: 9000000 Power: 50000 }", "08 07  12 09 08 C0 A8 A5 04 10 D0 86 03"},
        {InputCueBallOver(), "Pos { X: 50000 Y: -125000 }", "0A 0F 08 D0 86 03 10 B8 AF F8 FF FF FF FF FF FF 01"},
        {InputHitResult(),
         "Ring: 1 Balls {} CueBall {} HoledInfo { Id: 9 Type: Stripe Hole: 6 Time: 2 } "
         "Result: EightAndCueBallHoled CueInfo {}",
         "08 01  12 00  1A 00  22 08 08 09 10 01 18 06 20 02  28 0C  32 00"},
        // These two order the same fields differently.
        {SyncTipHit(), "PlayerId: 1 TimeOut: 30 Ring: 2", "08 01  10 1E  18 02"},
        {SyncTipFreeHit(), "PlayerId: 1 TimeOut: 30 Ring: 2", "08 01  10 02  18 1E"},
        {SyncGameInfo(),
         "RoomId: 1 Infos { Id: 2 Pos: 1 BallColorType: Solid } MasterId: 2 Ring: 3 "
         "GameStep: GameStepHitBall RemainingTime: 999 CueInfo {}",
         "08 01  1A 06 08 02 30 01 48 02  20 02  28 03  48 06  50 E7 07  5A 00"},
    });
}

TEST(Schema, UnknownFieldsAndEnumNumbersSurviveACopy)
{
    PbBase::RespAuth reply;
    // 78 is field 15, which the message does not have, and 22 is 34, which the enum does not list.
    // The copy keeps both but writes known fields first, so the two pairs change places.
    ASSERT_TRUE(reply.ParseFromString(Bytes("78 05  08 22")));
    EXPECT_EQ(static_cast<int>(reply.errcode()), 34);
    EXPECT_EQ(PbBase::RespAuth(reply).SerializeAsString(), Bytes("08 22  78 05"));
}

TEST(FrameHeader, IsLittleEndian)
{
    // 4 bytes of length, 1 of type, 8 of index, 4 of command. 261 = 5 + 1 * 256 gives 5, 1, 0, 0;
    // -2 gives FE and seven FF; 3007 = 0x0BBF gives BF, 0B, 0, 0.
    const std::array<uint8_t, 17> bytes{5,    1,    0,    0,    3,    0xFE, 0xFF, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0xFF, 0xFF, 0xBF, 0x0B, 0,    0};
    std::array<uint8_t, 17> written{};
    PbBase::FrameHeader{.bodyLength = 261, .type = 3, .index = -2, .command = 3007}.Write(written);
    EXPECT_EQ(written, bytes);

    const auto read = PbBase::FrameHeader::Read(bytes);
    EXPECT_EQ(std::tuple(read.bodyLength, read.type, read.index, read.command), std::tuple(261u, 3, -2, 3007u));
}

} // namespace
