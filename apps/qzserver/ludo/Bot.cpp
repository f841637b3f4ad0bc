/*
 * Chooses a move by playing the held points in every possible order on copies of the board and
 * scoring where each line ends. BestPlan recurses by one point at a time, Evaluate scores a board
 * once no move is left, and ChooseMove keeps only the first move of the best line. Rivals' answers
 * are not played out but estimated by Danger.
 */
#include "qzserver/ludo/Bot.h"

#include <algorithm>
#include <limits>

namespace QZServer::Ludo
{
namespace
{

// Worth is counted in steps.
constexpr double WorthOfLeavingBase = 20;
constexpr double WorthOfHomeColumn = 10;
constexpr double WorthOfHome = 6;
constexpr double WeightOfRivals = 0.7;

// Step 0 is worth 20, step 50 is worth 70, step 51 jumps to 81 and home is 92.
double Worth(int step)
{
    if (step == InBase)
        return 0;
    return WorthOfLeavingBase + step + (step > LastTrackStep ? WorthOfHomeColumn : 0) +
           (step == HomeStep ? WorthOfHome : 0);
}

/// Roughly the chance that a rival's next roll captures a piece on this step.
double Danger(const Board& board, size_t colour, int step)
{
    const auto cell = TrackCell(colour, step);
    if (!cell || IsSafeCell(*cell))
        return 0;

    // Counts pairs of rival piece and roll that land on the cell. Two pieces 2 and 5 cells behind
    // give 2/6; the cap keeps the result within 1.
    int hits = 0;
    for (size_t rival = 0; rival < Colours; ++rival)
        for (const int from : board[rival])
            for (int point = 1; rival != colour && from != InBase && point <= Six; ++point)
                hits += TrackCell(rival, from + point) == cell;
    return std::min(hits, Six) / double{Six};
}

double Evaluate(const Board& board, size_t colour)
{
    double value = 0;
    // Capturing a rival on step 30, worth 50, gains 0.7 * 50 = 35.
    for (size_t owner = 0; owner < Colours; ++owner)
        for (const int step : board[owner])
            value += owner == colour ? Worth(step) * (1 - Danger(board, colour, step)) : -WeightOfRivals * Worth(step);
    return value;
}

struct Plan
{
    Move first;
    // The lowest double, so that even a line with a negative score replaces it.
    double value = std::numeric_limits<double>::lowest();
};

Plan BestPlan(const Board& board, size_t colour, const std::vector<int>& points)
{
    const auto moves = LegalMoves(board[colour], points);
    if (moves.empty())
        return {.value = Evaluate(board, colour)};

    Plan best;
    for (const Move move : moves)
    {
        Board after = board;
        Apply(after, colour, move);
        auto rest = points;
        // Removes a single copy of the point: after a 6 from {6, 6, 3}, {6, 3} is left.
        rest.erase(std::ranges::find(rest, move.point));
        if (const double value = BestPlan(after, colour, rest).value; value > best.value)
            best = {move, value};
    }
    return best;
}

} // namespace

Move ChooseMove(const Board& board, size_t colour, const std::vector<int>& points)
{
    return BestPlan(board, colour, points).first;
}

} // namespace QZServer::Ludo
