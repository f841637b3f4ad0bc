#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Ludo
{

/// Builds the 52 cells of the track and the four home columns, in board units around the unturned board's centre.
class CellArea : public Engine::Component
{
public:
    static constexpr int Cell_HW = 47;    ///< from one cell's centre to the next
    static constexpr int End_SPECHW = 35; ///< from the board's centre to an end cell's

    /// Of track cell `i`; zero if there is no such cell.
    static Engine::Vec2 GetCellPosition(int i);
    /// Of cell `j` in the home column of player `i` + 1; zero if there is no such player.
    static Engine::Vec2 GetSpecPosition(int i, int j);

protected:
    void OnCreate() override { InitRoot(); }

private:
    void InitRoot();
};

} // namespace Ludo
