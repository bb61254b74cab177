/*
 * Starts a program with its output in a pipe, hands that output over line by line, and reaps the
 * process once.
 */
#include "Tests/Host/Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <utility>

namespace Testing {

Program::Program(const std::string& name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), (std::filesystem::path(PROGRAM_DIR) / name).string());
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, so the program's path has to be inserted
    // before they are taken.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    EXPECT_EQ(posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, reading would never come to the end of the output.
    close(ends[1]);
    output = ends[0];
}

Program::~Program() {
    End(SIGKILL);
    close(output);
}

std::string Program::ReadLine() const {
    // An empty line and the end of the output both give an empty string.
    std::string line;
    for (char next = 0; read(output, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

int Program::End(int signal) {
    // To kill, the id 0 means the whole process group.
    if (id == 0) return -1;
    int status = 0;
    // Signal 0 sends nothing, so End() then just waits for the program to finish.
    kill(id, signal);
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Testing
