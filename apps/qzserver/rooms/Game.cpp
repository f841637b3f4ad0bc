/*
 * Finds, opens and removes the rooms of one game and moves users between them. Membership is
 * recorded in the rooms alone, so RoomOf asks them one by one, and MoveTo keeps a user out of two
 * rooms by leaving the old one before opening the new. QuitRoom and Start reply before the room
 * acts, so a client gets its answer ahead of the pushes that follow.
 */
#include "qzserver/rooms/Game.h"

namespace QZServer
{

void Game::Disconnect(uint32_t userId)
{
    if (Room* room = RoomOf(userId))
        room->Disconnect(userId);
}

void Game::Update()
{
    for (const auto& [id, room] : _rooms)
        room->Update();
    std::erase_if(_rooms, [](const auto& entry) { return entry.second->IsAbandoned(); });
}

Room* Game::FindRoom(uint32_t roomId) const
{
    const auto found = _rooms.find(roomId);
    return found != _rooms.end() ? found->second.get() : nullptr;
}

Room& Game::OpenRoom(uint32_t roomId)
{
    if (Room* room = FindRoom(roomId))
        return *room;
    return *_rooms.emplace(roomId, CreateRoom(roomId)).first->second;
}

Room* Game::RoomOf(uint32_t userId) const
{
    for (const auto& [id, room] : _rooms)
        if (room->IsMember(userId))
            return room.get();
    return nullptr;
}

Room* Game::PresentRoomOf(const Client& client) const
{
    Room* room = RoomOf(client.userId);
    return room && room->IsPresent(client.userId) ? room : nullptr;
}

Room& Game::MoveTo(uint32_t userId, uint32_t roomId)
{
    // Re-entering the same room skips the leave, so the user keeps the seat there.
    if (Room* old = RoomOf(userId); old && old->Id() != roomId)
        old->Leave(userId);
    return OpenRoom(roomId);
}

void Game::QuitRoom(const Request& request)
{
    Room* room = RoomOf(request.client.userId);
    request.Reply(ToErrorCode(room ? Refusal::None : Refusal::NotInRoom));
    if (room)
        room->Leave(request.client.userId);
}

void Game::Start(const Request& request, Room& room)
{
    const Refusal refusal = room.CanStart(request.client.userId);
    request.Reply(ToErrorCode(refusal));
    if (refusal == Refusal::None)
        room.StartMatch();
}

void Game::CloseRoom(const Request& request, const Room& room, Command command, const Message& notice)
{
    if (!request.client.hosted)
        return;
    room.Broadcast(command, notice);
    // This destroys the room, so `room` must not be used afterwards.
    _rooms.erase(room.Id());
}

} // namespace QZServer
