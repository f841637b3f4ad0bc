#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace EM_Emoji
{

class EM_EmojiText;

/// One message of the chat, on a bubble that fits it.
class EM_ChatItem : public Engine::Component
{
public:
    void SetText(std::string text);

protected:
    void OnCreate() override;

private:
    Engine::Ref<EM_EmojiText> mEmojiText;
    Engine::Ref<Engine::Object> mBgRect;
};

} // namespace EM_Emoji
