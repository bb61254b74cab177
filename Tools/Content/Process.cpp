/*
 * Starts a program with its output and errors joined in one pipe, collects the text and then the
 * exit status. The order matters: the parent closes its own write end, reads to the end, and only
 * then waits for the child.
 */
#include "Tools/Content/Process.h"

#include "Tools/Content/Error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Content {
namespace {

/// Returns 0, or the number of the error.
int Spawn(std::vector<std::string>& command, int output, pid_t& child) {
    // The pointers borrow the strings of `command`, which must stay unchanged until the spawn
    // returns. The list ends with a null pointer, as exec requires.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that asks for input gets an end of file instead of waiting.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates lack the close-on-exec flag of the pipe itself, so they stay open in the new
    // program.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure;
}

std::string ReadToEnd(int input) {
    std::string text;
    std::array<char, 4096> buffer{};
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(input, buffer.data(), buffer.size()));
        // Zero means that all write ends are closed. A read error also ends the text here.
        if (count <= 0) return text;
        text.append(buffer.data(), count);
    }
}

} // namespace

std::string RunProgram(std::vector<std::string> command) {
    // Without O_CLOEXEC, a program started by another thread would inherit the pipe and hold it open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
    const auto [readEnd, writeEnd] = ends;

    pid_t child = 0;
    const int failure = Spawn(command, writeEnd, child);
    // While this copy is open, the read below would never reach the end, even if no child was
    // started.
    close(writeEnd);
    // Waiting first could hang, as a child blocks once the pipe is full.
    std::string printed = ReadToEnd(readEnd);
    close(readEnd);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start " + command.front());

    // If there is nothing but line breaks, npos + 1 wraps to 0 and the whole text goes.
    printed.erase(printed.find_last_not_of('\n') + 1);
    int status = 0;
    // The status is nonzero for a failing exit code and for death by a signal alike.
    if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) != child || status != 0)
        throw Error("{} failed: {}", command.front(), printed);
    return printed;
}

} // namespace Content
