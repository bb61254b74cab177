/*
 * Runs queued work on one thread per core and gathers the failures, so that one does not stop the
 * rest. The threads share the job list without a lock, since an atomic counter hands each index to
 * a single thread.
 */
#include "Tools/Content/Jobs.h"

#include "Tools/Content/Error.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace Content {

void Jobs::Add(std::string subject, std::function<void()> work) {
    pending.push_back({std::move(subject), std::move(work)});
}

void Jobs::Run() {
    std::vector<Job> jobs = std::exchange(pending, {});
    std::atomic<std::size_t> next = 0;
    const auto takeJobs = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                // Within turns every standard exception into an Error. One that escaped the thread
                // would end the program.
                Within(jobs[index].subject, jobs[index].work);
            } catch (const Error& error) {
                jobs[index].failure = error.what();
            }
        }
    };

    // The core count is 0 when it is unknown.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(takeJobs);
    // Destroying a jthread joins it, so the failures are complete before they are read, in the
    // order the jobs were added.
    workers.clear();

    std::vector<std::string> failures;
    for (const Job& job : jobs)
        if (!job.failure.empty()) failures.push_back(job.failure);
    if (!failures.empty()) throw Error("{}", fmt::join(failures, "\n"));
}

} // namespace Content
