/*
 * Applies the movement rules of ludo: turns each colour's own step count into a cell of the shared
 * track, lists the possible moves and carries them out with their captures. LegalMoves and Apply
 * both rely on StepAfter, so they agree on what is possible.
 */
#include "qzserver/ludo/Board.h"

#include <algorithm>

namespace QZServer::Ludo
{
namespace
{

constexpr int ArmLength = TrackLength / Colours;
constexpr int StarOffset = 8;

} // namespace

std::optional<int> TrackCell(size_t colour, int step)
{
    if (step < 0 || step > LastTrackStep)
        return std::nullopt;
    // Entry cells lie 13 apart: colour 3 on step 20 stands on (39 + 20) % 52 = 7.
    return (static_cast<int>(colour) * ArmLength + step) % TrackLength;
}

bool IsSafeCell(int cell)
{
    // Gives 0, 8, 13, 21, 26, 34, 39 and 47.
    return cell % ArmLength == 0 || cell % ArmLength == StarOffset;
}

std::optional<int> StepAfter(int step, int point)
{
    if (step == InBase)
        return point == Six ? std::optional(0) : std::nullopt;
    // Home needs an exact point: from 53 a 3 reaches 56, while a 4 is no move.
    return step + point <= HomeStep ? std::optional(step + point) : std::nullopt;
}

std::vector<Move> LegalMoves(const Pieces& pieces, const std::vector<int>& points)
{
    std::vector<Move> moves;
    for (size_t piece = 0; piece < pieces.size(); ++piece)
        for (const int point : points)
            if (StepAfter(pieces[piece], point))
                moves.push_back({piece, point});
    return moves;
}

std::optional<Capture> Apply(Board& board, size_t colour, Move move)
{
    int& step = board[colour][move.piece];
    // An illegal move makes value() throw before the board is changed.
    step = StepAfter(step, move.point).value();
    const auto cell = TrackCell(colour, step);
    if (!cell || IsSafeCell(*cell))
        return std::nullopt;

    for (size_t rival = 0; rival < Colours; ++rival)
    {
        Capture capture{rival};
        for (size_t piece = 0; rival != colour && piece < board[rival].size(); ++piece)
        {
            // Pieces in the base or home column have no cell and so never match.
            if (TrackCell(rival, board[rival][piece]) != cell)
                continue;
            board[rival][piece] = InBase;
            capture.pieces.push_back(piece);
        }
        if (!capture.pieces.empty())
            return capture;
    }
    return std::nullopt;
}

bool AllHome(const Pieces& pieces)
{
    return std::ranges::all_of(pieces, [](int step) { return step == HomeStep; });
}

} // namespace QZServer::Ludo
