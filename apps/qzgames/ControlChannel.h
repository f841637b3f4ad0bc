#pragma once

#include <iosfwd>

namespace QZGames
{

class App;

/// Answers each line of JSON with one line, until the input ends or the host has finished. docs/control.md lists the
/// requests.
void ServeControlChannel(App& app, std::istream& input, std::ostream& output);

} // namespace QZGames
