#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Testing {

/// A run of one of the built programs, with both of its output streams in one pipe.
class Program {
public:
    /// The name of a built program, or the full path of another.
    Program(const std::string& name, std::vector<std::string> arguments);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    std::string ReadLine() const;

    /// Sends the signal, if any, and gives the exit status.
    int End(int signal = 0);

private:
    pid_t id = 0;
    int output = -1;
};

} // namespace Testing
