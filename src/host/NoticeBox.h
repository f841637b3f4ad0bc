#pragma once

#include <functional>
#include <string>

namespace Engine
{
class Owner;
}

namespace QZFrame
{

/// A message box with the common title and both common buttons, in the user's language. The answer belongs to `owner`:
/// the box closes unanswered with `QZMessageBox::CloseAllOf(owner)`, and is not heard once the owner is gone.
void ShowNoticeBox(const std::string& content, const Engine::Owner& owner,
                   std::function<void(bool confirmed)> onAnswer);

} // namespace QZFrame
