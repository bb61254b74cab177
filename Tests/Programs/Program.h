#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Testing {

/// A run of ravlo-backend, with both of its output streams in one pipe.
class BackendProcess {
public:
    explicit BackendProcess(std::vector<std::string> arguments);
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;
    ~BackendProcess();

    std::string ReadLine() const;

    /// Sends the signal, if any, and gives the exit status.
    int End(int signal = 0);

private:
    pid_t id = 0;
    int output = -1;
};

} // namespace Testing
