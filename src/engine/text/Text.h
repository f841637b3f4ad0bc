#pragma once

#include "engine/render/Visual.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "engine/ui/Measurable.h"

#include <optional>
#include <string>

namespace Engine
{

/// A label in its object's rectangle. The text is UTF-8 and is never read as markup.
class Text : public Tinted, public Measurable
{
public:
    void Configure(const Attributes& attributes) override;

    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string text);

    float FontSize() const { return _format.size; }
    void SetFontSize(float size);
    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format);
    const TextEffects& Effects() const { return _effects; }
    void SetEffects(const TextEffects& effects);

    /// The room that the text needs at its full size.
    Vec2 PreferredSize(float maxWidth = Unlimited) const override;
    /// In code points, with a placeholder counted as one.
    size_t CharacterCount() const { return Shaped().characterCount; }
    /// Where the character is, in the object's own frame. None past the end of the text.
    std::optional<Rect> CharacterBox(size_t index) const;

    void Draw(DrawList& list) override;

protected:
    /// Like `SetText`, but leaves boxes free for a subclass to fill.
    void SetTextWithPlaceholders(std::string text, std::vector<TextPlaceholder> placeholders);
    /// The characters have moved. Comes late in the frame, once for all of its changes.
    virtual void OnLaidOut() {}

    void OnResized() override { InvalidateLayout(); }
    void OnLayoutComplete() override { OnLaidOut(); }

private:
    const ShapedText& Shaped() const;
    const TextLayout& Layout() const;
    void InvalidateShape();
    void InvalidateLayout();

    std::string _text;
    std::vector<TextPlaceholder> _placeholders;
    TextFormat _format;
    TextEffects _effects;

    // Each is worked out when it is first needed after a change.
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<TextLayout> _layout;
    TextPainter _painter;
};

} // namespace Engine
