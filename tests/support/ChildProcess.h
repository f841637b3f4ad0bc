#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/Folders.h"

namespace Testing
{

/// A program started by a test. It is killed if it still runs when this object goes.
class ChildProcess
{
public:
    /// `command` is the program, found through PATH, and its arguments. `environment` adds "NAME=value" entries.
    explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// False if the program no longer reads.
    bool WriteLine(const std::string& line);
    /// The next line of standard output; none at its end. Throws if the program stays silent for minutes.
    std::optional<std::string> ReadLine();
    /// Everything written to standard error so far.
    std::string ErrorOutput() const;

    /// Ends the program's input and waits for it. Returns its exit status, or 128 plus the signal that ended it.
    int Wait();
    /// Asks the program to end, then waits as above.
    int Terminate();

private:
    TempFolder _folder;
    int _id = 0;
    /// The program's standard input and output.
    int _socket = -1;
    std::string _unread;
    std::optional<int> _status;
};

} // namespace Testing
