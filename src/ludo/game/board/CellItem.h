#pragma once

#include "ludo/game/board/BoardItem.h"
#include "protocol/ludo/ludoEnum.pb.h"

namespace Engine
{
class Image;
}

namespace Ludo
{

/// One cell of the track or of a home column.
class CellItem : public BoardItem
{
public:
    Pb::Ludo::LudoEnumCellType type = Pb::Ludo::Normal;
    uint32_t cellId = 0;
    uint32_t playerId = 0; ///< whose colour it has; 0 for nobody's

    void InitData(uint32_t id, Pb::Ludo::LudoEnumCellType eType, uint32_t pId);
    void Settle() override;

protected:
    void OnCreate() override;

private:
    void SaveChessCellPosition() const;
    void RefreshView();
    /// The sprite's name without its skin.
    std::string GetTextureName() const;

    Engine::Ref<Engine::Image> _colorBg;
};

} // namespace Ludo
