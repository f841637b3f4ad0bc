#pragma once

#include "frame/ui/UIView.h"
#include "host/FlutterRecords.h"

namespace Billiards
{

struct MGameResult;

/// One row of the game-over list.
class UIGameOverItem : public QZFrame::UIView
{
public:
    void init(int rankNum);

protected:
    void OnDestroy() override;

private:
    /// Null when the results have been replaced by some without this rank.
    MGameResult* data() const;
    void refresh(const MGameResult& result);
    void refreshFocus(const MGameResult& result);
    void refrehAvatar(const MGameResult& result);
    void btnFocusClick();
    void FollowClickSuccess(const std::string& respMsg);
    void refreshUserRelation(const std::vector<Flutter::FlutterUserRelation>& rList);

    int rank = 0;
    std::string headUrl;
};

} // namespace Billiards
