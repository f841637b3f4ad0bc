/*
 * Extends the test client with the steps that Ludo tests share: logging in, entering the room,
 * relaying seats, starting a match, rolling and moving. The constructor does the first two, so an
 * instance is ready for room requests. Most helpers record a test failure on an unexpected reply
 * and carry on, while Move hands back the code for the test to judge.
 */
#pragma once

#include "protocol/ludo/ludoMessage.pb.h"
#include "server/TestClient.h"

#include <nlohmann/json.hpp>

namespace Testing
{

inline constexpr uint32_t LudoRoomId = 7;
inline constexpr uint32_t Bot = QZServer::FirstBotId;

/// A client that has entered the tests' Ludo room.
class LudoClient : public TestClient
{
public:
    LudoClient(TestServer& server, uint32_t hostedUserId) : LudoClient(server, QZServer::HostToken(hostedUserId)) {}

    LudoClient(TestServer& server, const std::string& token) : TestClient(server)
    {
        EXPECT_EQ(Authenticate(token, PbBase::Ludo), PbBase::OK);
        Pb::Ludo::LudoReqEnterRoom request;
        request.set_roomid(LudoRoomId);
        const auto reply = Call<Pb::Ludo::LudoRespEnterRoom>(Command::Ludo_Req_Enter_Room, request);
        EXPECT_EQ(reply.errcode(), PbBase::OK);
        isFirstEnter = reply.isfirstenter();
    }

    /// Users beyond the fourth are relayed as watchers.
    void RelaySeats(const std::vector<uint32_t>& userIds)
    {
        // The position in the list is the seat, and a 0 leaves it empty: {0, 1, 2} puts users 1
        // and 2 on seats 1 and 2.
        Pb::Ludo::LudoInputRoomInfo input;
        input.set_roomid(LudoRoomId);
        for (uint32_t seat = 0; seat < userIds.size(); ++seat)
        {
            auto& user = *input.add_userlist();
            user.set_uid(userIds[seat]);
            user.set_seatpos(seat < 4 ? seat : UINT32_MAX);
        }
        Input(Command::Ludo_Input_Room_Info, input);
    }

    /// Starts a match of these users, and returns its first snapshot.
    Pb::Ludo::LudoGameInfo Start(const std::vector<uint32_t>& userIds)
    {
        RelaySeats(userIds);
        // Relaying seats can itself push a game info. Dropping it here keeps the wait below from
        // returning the table as it was before the match.
        Forget();
        EXPECT_EQ(Ask(Command::Ludo_Req_Game_Start), PbBase::OK);
        return AwaitInfo(Command::Ludo_Sync_Game_Info);
    }

    /// For any of the pushes that begin with the state of the match.
    Pb::Ludo::LudoGameInfo AwaitInfo(Command command) { return Await<Pb::Ludo::LudoSyncGameInfo>(command).gameinfo(); }

    void RollWhenAsked()
    {
        // Accepts a prompt meant for any player, so a test must first consume those of the others.
        AwaitInfo(Command::Ludo_Sync_To_Roll);
        EXPECT_EQ(Ask(Command::Ludo_Req_Roll), PbBase::OK);
    }

    // Pieces count from 1, and the point must be one of those rolled.
    PbBase::ErrorCode Move(uint32_t piece, uint32_t point)
    {
        Pb::Ludo::LudoReqSelectChess request;
        request.set_chessid(piece);
        request.set_point(point);
        return Ask(Command::Ludo_Req_Select_Chess, request);
    }

    bool isFirstEnter = false;
};

inline nlohmann::json LudoRoomOf(const TestServer& server)
{
    // Gives a JSON null once the room is gone.
    return nlohmann::json::parse(server.DescribeRoom(QZServer::GameKind::Ludo, LudoRoomId));
}

} // namespace Testing
