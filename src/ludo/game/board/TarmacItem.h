#pragma once

#include "ludo/game/board/BoardItem.h"

namespace Engine
{
class Image;
}

namespace Ludo
{

/// A player's base, with the slots in which the pieces wait.
class TarmacItem : public BoardItem
{
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    Engine::Object& GetChessPos(int index) const;
    void Settle() override;

protected:
    void OnCreate() override;

private:
    void SaveChessTramacPosition() const;
    void RefreshSkinView();

    Engine::Ref<Engine::Object> _chessLayout;
    Engine::Ref<Engine::Image> _colorBg;
    int _id = 0; ///< the player
};

} // namespace Ludo
