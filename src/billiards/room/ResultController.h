#pragma once

#include "billiards/game/model/MGameResult.h"
#include "frame/instance/BaseController.h"

namespace Billiards
{

/// Holds the result of the last match and shows it.
class ResultController : public QZFrame::BaseController<ResultController>
{
public:
    void Init() override {}
    void Shutdown() override;

    /// Opens the game-over list.
    void OpenUI();
    /// Closes the two-player result panel.
    void CloseUI();
    /// Closes the game-over list, and nothing else. Answers whether it was open.
    static bool CloseGameOver();
    /// Takes the finished match down and goes back to the ready screen.
    static void LeaveMatch();

    /// Null when nobody has that rank. Good until the results are replaced.
    MGameResult* GetData(int32_t rankNum);

    std::vector<MGameResult> GameResult;
};

} // namespace Billiards
