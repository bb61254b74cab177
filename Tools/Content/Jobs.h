#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Content {

/// Independent pieces of work, spread over all cores.
class Jobs {
public:
    /// The subject, usually a source file, heads the message if the work fails.
    void Add(std::string subject, std::function<void()> work);

    /// Does all that was added since the last run. Then throws one error with a line for each failure, if any.
    void Run();

private:
    struct Job {
        std::string subject;
        std::function<void()> work;
        std::string failure;
    };

    std::vector<Job> pending;
};

} // namespace Content
