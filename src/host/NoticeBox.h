#pragma once

#include <functional>
#include <string>

namespace QZFrame
{

/// A message box with the common title and both common buttons, in the user's language.
void ShowNoticeBox(const std::string& content, std::function<void(bool confirmed)> onAnswer);

} // namespace QZFrame
