#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace QZFrame
{

/// Gives the label on its object a text of the common table, `<LocalizedText common="Confirm"/>`, or of the game's,
/// `<LocalizedText game="Start"/>`. It does so at creation, so code may set another text afterwards.
class LocalizedText : public Engine::Component
{
public:
    void Configure(const Engine::Attributes& attributes) override;

protected:
    void OnCreate() override;

private:
    std::string _key;
    bool _isCommon = false;
};

} // namespace QZFrame
