#pragma once

#include "frame/ui/UIView.h"

namespace Engine
{
class Image;
class Sprite;
} // namespace Engine

namespace Ludo
{

struct RankData;

/// One row of the leaderboard. It is invisible until it has data, and is recycled for other users.
class UIRankItem : public QZFrame::UIView
{
public:
    void SetData(const RankData& data);
    /// Makes it invisible again, also when the list activates it.
    void Clear();

protected:
    void OnCreate() override;

private:
    void ShowHead(const std::string& url);

    Engine::Ref<Engine::Image> _imgHead;
    std::shared_ptr<Engine::Sprite> _defaultHead;
    std::string _headUrl;
};

} // namespace Ludo
