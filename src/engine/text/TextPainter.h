#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine
{

class DrawList;
struct GlyphImage;
struct TextLayout;

/// Lengths are in the units of the text's box.
struct TextEffects
{
    bool bold = false;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// An offset; none draws no shadow.
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.5f};
};

/// Draws one laid-out text. At rest its glyphs are rasterised for the screen's own pixels and sit exactly on them;
/// while it grows or shrinks, a few sizes are stretched to serve for all.
class TextPainter
{
public:
    /// `corner` is the bottom left of the text's box.
    void Draw(DrawList& list, const TextLayout& layout, Vec2 corner, Color color, const TextEffects& effects);
    /// The layout or the effects have changed.
    void Invalidate() { _scale = 0; }

private:
    struct Quad
    {
        std::shared_ptr<const GlyphImage> image;
        /// Glyph pixels from the corner of the box.
        Vec2 pen;
    };

    void Rasterise(const TextLayout& layout, const TextEffects& effects, float scale);
    void DrawQuads(DrawList& list, std::span<const Quad> quads, Vec2 corner, Color color) const;

    std::vector<Quad> _letters;
    std::vector<Quad> _outlines;
    /// Glyph pixels to a unit of the box.
    float _scale = 0;

    uint64_t _lastFrame = 0;
    float _lastScreenScale = 0;
};

} // namespace Engine
