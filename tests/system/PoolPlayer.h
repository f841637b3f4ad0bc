#pragma once

#include "engine/core/Math.h"
#include "support/Driver.h"

#include <map>

namespace Testing
{
/// Plays Billiards on one client as a person would: by looking at the screen and touching it.
class PoolPlayer
{
public:
    /// World positions of the balls on the table by their numbers; 0 is the cue ball.
    using Table = std::map<int, Engine::Vec2>;

    /// `seat` is 0 or 1. The screen must have the default size.
    PoolPlayer(Driver& client, int seat);

    /// If it is this player's turn, places the ball in hand or takes a shot. Answers whether it shot.
    bool PlayIfDue();

    static Table TableOf(Driver& client);

private:
    /// The balls that this player may hit first.
    std::vector<int> Targets(const Table& table);
    void PlaceCueBall(const Table& table);
    void Shoot(Engine::Vec2 cueBall, Engine::Vec2 direction, float power);
    void Drag(Engine::Vec2 fromPixel, Engine::Vec2 toPixel);

    Driver& _client;
    /// The name of its seat and its strip in the HUD.
    std::string _name;
};
} // namespace Testing
