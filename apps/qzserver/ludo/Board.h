#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The rules of movement. A piece's place is the number of steps it has made from its own entry cell.

namespace QZServer::Ludo
{

inline constexpr int InBase = -1;
inline constexpr int LastTrackStep = 50; ///< The home column follows it.
inline constexpr int HomeStep = 56;
inline constexpr int TrackLength = 52;
inline constexpr int Six = 6;
inline constexpr size_t Colours = 4;

using Pieces = std::array<int, 4>;
/// By colour, which is the seat. The pieces of a colour that nobody plays stay in their base.
using Board = std::array<Pieces, Colours>;

inline constexpr Pieces AllInBase{InBase, InBase, InBase, InBase};

struct Move
{
    size_t piece = 0;
    int point = 0;

    bool operator==(const Move&) const = default;
};

/// The pieces that a move sends back. They are of one colour, since two colours never share an unsafe cell.
struct Capture
{
    size_t colour = 0;
    std::vector<size_t> pieces;
};

/// The cell of the shared track, 0 to 51; nothing in the base and the home column.
std::optional<int> TrackCell(size_t colour, int step);
/// Entry cells and stars.
bool IsSafeCell(int cell);

/// Where the point takes a piece: out of the base only with a six, and never beyond home.
std::optional<int> StepAfter(int step, int point);
std::vector<Move> LegalMoves(const Pieces& pieces, const std::vector<int>& points);
/// Makes a legal move.
std::optional<Capture> Apply(Board& board, size_t colour, Move move);
bool AllHome(const Pieces& pieces);

} // namespace QZServer::Ludo
