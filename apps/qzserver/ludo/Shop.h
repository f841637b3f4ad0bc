#pragma once

#include "qzserver/rooms/World.h"

#include <set>

namespace QZServer::Ludo
{

/// The skins that a user has in use.
struct Outfit
{
    uint32_t dice = 10001;
    uint32_t pieces = 20001;
    uint32_t board = 30001;
};

/// The skin catalogue, and what each user owns of it.
class Shop
{
public:
    explicit Shop(Users& users) : _users(users) {}

    Outfit OutfitOf(uint32_t userId) const;

    void List(const Request& request);
    void Buy(const Request& request);
    void Use(const Request& request);

private:
    struct Wardrobe
    {
        Outfit inUse;
        std::set<uint32_t> owned{inUse.dice, inUse.pieces, inUse.board};
    };

    template <class Reply>
    void AddOwnedSkins(uint32_t userId, Reply& reply);

    Users& _users;
    std::map<uint32_t, Wardrobe> _wardrobes;
};

} // namespace QZServer::Ludo
