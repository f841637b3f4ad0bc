#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Engine
{

/// Shows the end of the log inside the game, for development. It belongs to the template "P_LogViewer", and costs
/// nothing while its panel is closed.
class LogViewer : public Component
{
public:
    struct Row
    {
        std::string text;
        Color color;
    };

    /// A line without its "<color=#RRGGBB>" wrapping, cut to a few rows' length.
    static Row Present(const Log::Line& line);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Append(const Row& row);

    Ref<Object> _panel;
    Ref<Object> _rowTemplate;
    /// Oldest first.
    std::deque<Ref<Object>> _rows;
    /// The log's count when it was last shown.
    size_t _seen = 0;
};

} // namespace Engine
