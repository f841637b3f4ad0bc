#pragma once

#include "frame/ui/UIView.h"

#include <memory>

namespace Engine
{
class Template;
}

namespace QZFrame
{

/// The view of one toast.
class Tip : public UIView
{
public:
    /// Shows the text, and returns to the pool a second later.
    void Show(const std::string& content);
};

/// Toasts. There is no queue: each shows at once, over the earlier ones.
namespace QZTips
{

/// Without a template, the built-in one serves.
void Init(Engine::Object* parent, std::shared_ptr<Engine::Template> prefab = nullptr);
void Show(const std::string& content);
/// Hides a view and keeps it for reuse.
void PutTips(Tip& tip);
void Dispose();

} // namespace QZTips

} // namespace QZFrame
