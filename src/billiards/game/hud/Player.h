#pragma once

#include "engine/scene/Component.h"
#include "room/RemoteHead.h"

#include <optional>
#include <vector>

namespace QZFrame
{
class SpeakingRing;
}

namespace Billiards
{
struct PlayerData;

/// One player's seat in the HUD: head, name, the light of the turn and the ring that shows who speaks.
class Player : public Engine::Component
{
public:
    void Init(std::shared_ptr<const PlayerData> playerData);
    void SetData(std::shared_ptr<const PlayerData> playerData) { Init(std::move(playerData)); }
    void Reset() { HideLight(); }

    void ShowLight();
    void HideLight();
    void PlaySpeakAnim();
    void StopSpeakAnim();
    /// Stops the ring unless the player's microphone is open.
    void RefreshSpeakAnim();

    const Engine::Object& HeadTransform() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnHeadClick();
    void SyncSpeakerListHandler(const std::vector<int32_t>& speakerList);
    void SyncPlayerStateHandler(int userId, bool offLine);

    std::shared_ptr<const PlayerData> _playerData;
    std::optional<QZFrame::RemoteHead> _head;
    Engine::Ref<QZFrame::SpeakingRing> _speakAnim;
    Engine::Ref<Engine::Object> _light;
};
} // namespace Billiards
