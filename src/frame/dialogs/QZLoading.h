#pragma once

#include "frame/ui/UIView.h"

#include <memory>

namespace Engine
{
class Template;
}

namespace QZFrame
{

/// The view of the loading screen.
class Loading : public UIView
{
public:
    /// A sprite of "Atlas/BaseLoading/"; an empty name keeps the template's.
    void SetLogo(const std::string& logoTexture);
    void SetProgress(float progress);

protected:
    void OnCreate() override;

private:
    Engine::Vec2 _srcProgressSize{0};
};

/// The loading screen of the start-up.
namespace QZLoading
{

inline constexpr float InitProgress = 0.01f;
inline constexpr float GetDataEnd = 0.2f;
inline constexpr float LoadAbEnd = 0.8f;
inline constexpr float TcpConnectEnd = 0.9f;
inline constexpr float AuthEnd = 1;
/// Without a host.
inline constexpr float LocalLoadAbEnd = 0.99f;
inline constexpr float LocalTcpConnectEnd = 1;

/// Without a template, the built-in one serves. It counts for the view that the first `Show` makes.
void Init(Engine::Object* parent, std::shared_ptr<Engine::Template> prefab = nullptr,
          const std::string& logoTexture = "");
/// From 0 to 1.
void Show(float progress);
/// Hides the view until the next `Show`.
void Close();
void Dispose();

} // namespace QZLoading

} // namespace QZFrame
