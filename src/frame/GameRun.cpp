#include "frame/GameRun.h"

#include "engine/core/Services.h"
#include "frame/dialogs/QZMessageBox.h"

namespace QZFrame
{
namespace
{

/// One for each engine, so that a module made again starts with no run.
struct Record
{
    GameRun::Stage stage = GameRun::Stage::Over;
    std::unique_ptr<Engine::Owner> boxes = std::make_unique<Engine::Owner>();
    std::unique_ptr<Engine::Owner> relinkBoxes = std::make_unique<Engine::Owner>();
};

Record& Run()
{
    return Engine::Use<Record>();
}

/// Hides the boxes without an answer, and makes sure that none of them is answered later.
void CloseBoxes(std::unique_ptr<Engine::Owner>& owner)
{
    QZMessageBox::CloseAllOf(*owner);
    owner = std::make_unique<Engine::Owner>();
}

void CloseEveryBox(Record& run)
{
    CloseBoxes(run.boxes);
    CloseBoxes(run.relinkBoxes);
}

} // namespace

GameRun::Stage GameRun::Now()
{
    return Run().stage;
}

const Engine::Owner& GameRun::Boxes()
{
    return *Run().boxes;
}

const Engine::Owner& GameRun::RelinkBoxes()
{
    return *Run().relinkBoxes;
}

void GameRun::Begin()
{
    Run().stage = Stage::Live;
}

void GameRun::End()
{
    Record& run = Run();
    run.stage = Stage::Over;
    CloseEveryBox(run);
}

void GameRun::Relinked()
{
    CloseBoxes(Run().relinkBoxes);
}

bool GameRun::Kick()
{
    Record& run = Run();
    if (run.stage != Stage::Live && run.stage != Stage::Kicked)
        return false;
    run.stage = Stage::Kicked;
    CloseBoxes(run.relinkBoxes);
    return true;
}

void GameRun::Quit()
{
    Record& run = Run();
    if (run.stage == Stage::Over)
        return;
    run.stage = Stage::Quitting;
    CloseEveryBox(run);
}

} // namespace QZFrame
