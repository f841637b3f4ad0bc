/*
 * Starts a program and talks to it in lines over one socket that serves as both its input and its
 * output. Standard error goes to a file in a temporary folder, so it can be read at any time
 * without being drained. The exit status is collected once and kept, and a set _status also means
 * that the process id must no longer be used.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace Testing
{

// Five minutes, counted anew each time output arrives.
constexpr int SilenceLimitMilliseconds = 300'000;

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    // The env program sets the extra variables on top of the inherited ones and then runs the
    // command. A command that does not exist therefore shows up as env's exit status, not as a
    // spawn error.
    std::vector<std::string> words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These pointers refer into `words`, which must not change until the spawn is done.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A socket, because writing to a dead program's pipe would raise SIGPIPE.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    _socket = ends[0];

    const std::string errorFile = _folder.Path() / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If this copy stayed open, the program's exit would never appear as the end of its output.
    close(ends[1]);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command.front());
}

ChildProcess::~ChildProcess()
{
    if (!_status)
    {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    close(_socket);
}

bool ChildProcess::WriteLine(const std::string& line)
{
    const std::string bytes = line + '\n';
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::string> ChildProcess::ReadLine()
{
    size_t end = _unread.find('\n');
    while (end == std::string::npos)
    {
        pollfd readable{_socket, POLLIN, 0};
        if (poll(&readable, 1, SilenceLimitMilliseconds) == 0)
            throw std::runtime_error("The program does not answer. It wrote:\n" + ErrorOutput());
        char block[16384];
        const ssize_t count = read(_socket, block, sizeof block);
        if (count <= 0)
            return std::nullopt;
        _unread.append(block, count);
        // Searches only the new bytes, as the older ones held no newline.
        end = _unread.find('\n', _unread.size() - count);
    }
    std::string line = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return line;
}

std::string ChildProcess::ErrorOutput() const
{
    std::ostringstream text;
    text << std::ifstream(_folder.Path() / "stderr").rdbuf();
    return text.str();
}

int ChildProcess::Wait()
{
    if (!_status)
    {
        shutdown(_socket, SHUT_WR);
        // Empties the output first: a program stuck writing to a full socket would never exit.
        // Afterwards a SIGKILL, signal 9, gives 137.
        while (ReadLine())
            continue;
        int status = 0;
        waitpid(_id, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_status;
}

int ChildProcess::Terminate()
{
    // Once waited for, the id may belong to another process and must not be signalled.
    if (!_status)
        kill(_id, SIGTERM);
    return Wait();
}

} // namespace Testing
