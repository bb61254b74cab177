#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Testing {

/// Leaves the test's process without a desktop, until one is named.
inline void ForgetDesktop() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
}

/// An X server of the test's own, 800 by 528 pixels.
class Desktop {
public:
    Desktop() : output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x528x24 -nolisten tcp -noreset", "r")) {
        int number = 0;
        if (std::fscanf(output, "%d %d", &process, &number) != 2) throw std::runtime_error("Xvfb did not start");
        ForgetDesktop();
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    }
    ~Desktop() {
        kill(process, SIGTERM);
        pclose(output);
    }

private:
    std::FILE* output;
    pid_t process = 0;
};

} // namespace Testing
