/*
 * Gives each sound one constant for its name, so that callers spell no string themselves. The
 * compiler cannot tell whether a sound of that name exists.
 */
#pragma once

#include <string>

namespace Ludo
{

/// The names of the sounds.
struct CAudio
{
    static inline const std::string DiceRoll = "A_Game_DiceRoll";
    static inline const std::string OtherTurn = "A_Game_OtherTurn";
    static inline const std::string SelfTurn = "A_Game_SelfTurn";
    static inline const std::string Point6x3 = "A_Game_Point6x3";
    static inline const std::string ChessMove = "A_Game_ChessMove";
    static inline const std::string ArriveEnd = "A_Game_ArriveEnd";
    static inline const std::string TickBack = "A_Game_TickBack";
    static inline const std::string TimeDown = "A_Game_TimeDown";
    // The member's name does not always follow from the string: GameWin stands for "A_Game_Win".
    static inline const std::string GameWin = "A_Game_Win";
    static inline const std::string GameLose = "A_Game_Lose";
    static inline const std::string Reroll = "A_Game_Reroll";
};

} // namespace Ludo
