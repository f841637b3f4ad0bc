#pragma once

#include "qzserver/rooms/Leaderboard.h"
#include "qzserver/rooms/Room.h"

namespace QZServer
{

/// One game on the server: its rooms and its leaderboard. A user is a member of one room at most.
class Game
{
public:
    explicit Game(World& world) : _world(world) {}
    virtual ~Game() = default;

    /// Takes a frame from a client that authenticated for this game. False for a command that it does not know.
    virtual bool Handle(const Request& request) = 0;

    void Disconnect(uint32_t userId);
    /// Lets each room catch up with the clock, and removes the abandoned ones.
    void Update();

    Room* FindRoom(uint32_t roomId) const;
    /// Creates the room if need be.
    Room& OpenRoom(uint32_t roomId);
    Leaderboard& Scores() { return _scores; }

protected:
    virtual std::unique_ptr<Room> CreateRoom(uint32_t roomId) = 0;
    virtual PbBase::ErrorCode ToErrorCode(Refusal refusal) const = 0;

    /// The room that the user is a member of, or null.
    Room* RoomOf(uint32_t userId) const;
    /// The room that the client has entered on this connection, or null.
    Room* PresentRoomOf(const Client& client) const;
    /// Takes the user out of any other room, and opens this one for `Room::Enter`.
    Room& MoveTo(uint32_t userId, uint32_t roomId);

    // The requests that both games answer alike.
    void QuitRoom(const Request& request);
    void Start(const Request& request, Room& room);
    /// Only for a host: tells the members and removes the room at once, whatever goes on in it.
    void CloseRoom(const Request& request, const Room& room, Command command, const Message& notice);

    template <class Reply>
    void Enter(const Request& request, uint32_t roomId, Reply reply)
    {
        if (roomId == 0)
            return request.Reply(PbBase::RoomUnExistent);
        Room& room = MoveTo(request.client.userId, roomId);
        reply.set_errcode(PbBase::OK);
        reply.set_isfirstenter(!room.IsMember(request.client.userId));
        request.Reply(reply);
        room.Enter(request.client);
    }

    /// Applies either game's relay of the host's seat list.
    template <class Input>
    void RelaySeats(const Request& request)
    {
        const auto input = request.Read<Input>();
        Room* room = PresentRoomOf(request.client);
        if (!room || !request.client.hosted || input.roomid() != room->Id())
            return;
        std::vector<uint32_t> seats(room->Seats().size());
        for (const auto& user : input.userlist())
            if (user.seatpos() < seats.size()) // A watcher's -1 arrives as the largest number.
                seats[user.seatpos()] = user.uid();
        room->SetSeats(seats);
    }

    World& _world;

private:
    Leaderboard _scores;
    std::map<uint32_t, std::unique_ptr<Room>> _rooms;
};

} // namespace QZServer
