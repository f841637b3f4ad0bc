/*
 * Copies new log lines into cloned text rows while the panel is open. Each update compares the
 * log's running count with _seen, turns the newest lines into text and color through Present, and
 * hands them to Append, which drops the oldest row once the limit is reached. OnCreate must have
 * found the panel and the row template first.
 */
#include "engine/ui/LogViewer.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

#include <charconv>

namespace Engine
{
namespace
{

constexpr size_t MostRows = 80;
constexpr size_t LongestLineBytes = 400;

Color ColorOf(Log::Level level)
{
    switch (level)
    {
    case Log::Level::Error: return Color::FromBytes(255, 110, 110);
    case Log::Level::Warning: return Color::FromBytes(255, 214, 90);
    default: return Color::FromBytes(220, 220, 235);
    }
}

} // namespace

LogViewer::Row LogViewer::Present(const Log::Line& line)
{
    constexpr std::string_view opening = "<color=#RRGGBB>";
    constexpr std::string_view closing = "</color>";
    constexpr size_t digits = opening.find('R');

    Row row{line.text, ColorOf(line.level)};
    const size_t start = row.text.find(opening.substr(0, digits));
    // The length test keeps the two tags from overlapping and the six digits within the text.
    if (start != row.text.npos && row.text.ends_with(closing) &&
        row.text.size() >= start + opening.size() + closing.size())
    {
        // Stays white if no hex digits can be read.
        uint32_t rgb = 0xFFFFFF;
        std::from_chars(&row.text[start + digits], &row.text[start + opening.size() - 1], rgb, 16);
        row.color = Color::FromBytes(rgb >> 16, rgb >> 8, rgb);
        // The closing tag goes first, so start still holds for the opening one. "[ui]
        // <color=#FF0000>hi</color>" becomes "[ui] hi".
        row.text.erase(row.text.size() - closing.size()).erase(start, opening.size());
    }
    if (row.text.size() > LongestLineBytes)
        row.text.replace(LongestLineBytes, row.text.npos, "...");
    return row;
}

void LogViewer::OnCreate()
{
    _panel = GetObject().At("Panel");
    _rowTemplate = _panel->At("Viewport/Content/Line");
    GetObject().At<Button>("Tab").Clicked.Add(this, [this] { _panel->SetActive(!_panel->IsActive()); });
}

void LogViewer::OnUpdate()
{
    const size_t count = Log::Count();
    if (!_panel->IsActive() || count == _seen)
        return;
    const std::vector<Log::Line> lines = Log::Recent();
    // After 200 new lines, at most the last 80 are made into rows, as Append would soon destroy
    // the earlier ones.
    for (const Log::Line& line : std::span(lines).last(std::min({count - _seen, lines.size(), MostRows})))
        Append(Present(line));
    // Not reached while the panel is closed, so opening it catches up on what was missed.
    _seen = count;
}

void LogViewer::Append(const Row& row)
{
    if (_rows.size() == MostRows)
    {
        _rows.front()->Destroy();
        _rows.pop_front();
    }
    Object& object = _rowTemplate->Clone(_rowTemplate->Parent());
    Text& text = object.Require<Text>();
    text.SetText(row.text);
    text.SetColor(row.color);
    object.SetActive(true);
    _rows.emplace_back(object);
}

} // namespace Engine
