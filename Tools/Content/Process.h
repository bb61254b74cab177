#pragma once

#include <string>
#include <vector>

namespace Content {

/// Runs a program from the PATH, without a shell, and returns all that it printed. Throws that if the program fails.
std::string RunProgram(std::vector<std::string> command);

} // namespace Content
