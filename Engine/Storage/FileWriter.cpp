#include "Engine/Storage/FileWriter.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace Engine {

namespace fs = std::filesystem;

struct FileWriter::State {
    struct Job {
        fs::path file, backup;
        std::string bytes;
        std::vector<std::function<void()>> done;
    };
    struct Outcome {
        std::vector<std::function<void()>> done;
        std::string error;
    };

    State() : worker([this] { Work(); }) {}

    ~State() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        worker.join();
    }

    void Work() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;
            current = std::move(queue.front());
            queue.pop_front();
            lock.unlock();

            Outcome outcome;
            try {
                Files::Replace(current->file, current->bytes, current->backup);
            } catch (const std::exception& error) {
                outcome.error = error.what();
            }

            lock.lock();
            if (outcome.error.empty())
                failed.erase(current->file);
            else
                failed.insert(current->file);
            outcome.done = std::move(current->done);
            ended.push_back(std::move(outcome));
            current.reset();
            if (queue.empty()) idle.notify_all();
        }
    }

    void WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
        idle.wait(lock, [this] { return queue.empty() && !current; });
    }

    /// The newest content for the file, under the lock.
    const Job* Newest(const fs::path& file) const {
        for (auto job = queue.rbegin(); job != queue.rend(); ++job)
            if (job->file == file) return &*job;
        return current && current->file == file ? &*current : nullptr;
    }

    /// Whether a job that has not ended may still move the file, as its backup, under the lock.
    bool IsBackupOfAPendingJob(const fs::path& file) const {
        if (current && current->backup == file) return true;
        return std::ranges::any_of(queue, [&](const Job& job) { return job.backup == file; });
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> queue;
    /// The job being written, which reads still see.
    std::optional<Job> current;
    std::vector<Outcome> ended;
    std::set<fs::path> failed;
    bool stopping = false;
    std::thread worker;
};

FileWriter::FileWriter() : state(std::make_unique<State>()) {}

FileWriter::~FileWriter() {
    Wait();
    // What they would have been called for is gone with the app; only the failures are still worth saying.
    for (const State::Outcome& outcome : std::exchange(state->ended, {}))
        if (!outcome.error.empty()) Log::Error("{}", outcome.error);
}

void FileWriter::Replace(const fs::path& file, std::string bytes, const fs::path& backup, std::function<void()> done) {
    State& s = *Get().state;
    {
        const std::scoped_lock lock(s.mutex);
        State::Job job{file, backup, std::move(bytes), {}};
        // Content that gives way goes to the back with the newer, so that no file is written ahead of one that was
        // handed over before it. A job that moves the file to another backup keeps its place and its content.
        const auto older = std::ranges::find_if(
            s.queue, [&](const State::Job& queued) { return queued.file == file && queued.backup == backup; });
        if (older != s.queue.end()) {
            job.done = std::move(older->done);
            s.queue.erase(older);
        }
        if (done) job.done.push_back(std::move(done));
        s.queue.push_back(std::move(job));
    }
    s.wake.notify_one();
}

std::string FileWriter::Read(const fs::path& file) {
    State& s = *Get().state;
    {
        std::unique_lock lock(s.mutex);
        if (const State::Job* newest = s.Newest(file)) return newest->bytes;
        if (s.IsBackupOfAPendingJob(file)) s.WaitUntilIdle(lock);
    }
    return Files::Read(file);
}

bool FileWriter::Exists(const fs::path& file) {
    State& s = *Get().state;
    {
        std::unique_lock lock(s.mutex);
        if (s.Newest(file)) return true;
        if (s.IsBackupOfAPendingJob(file)) s.WaitUntilIdle(lock);
    }
    std::error_code error;
    return fs::status(file, error).type() != fs::file_type::not_found;
}

bool FileWriter::Failed(const fs::path& file) {
    State& s = *Get().state;
    const std::scoped_lock lock(s.mutex);
    return s.failed.contains(file);
}

void FileWriter::Deliver() {
    State& s = *Get().state;
    std::vector<State::Outcome> ended;
    {
        const std::scoped_lock lock(s.mutex);
        ended = std::exchange(s.ended, {});
    }
    for (State::Outcome& outcome : ended) {
        if (!outcome.error.empty()) Log::Error("{}", outcome.error);
        for (auto& done : outcome.done) Guarded(done);
    }
}

void FileWriter::Wait() {
    State& s = *Get().state;
    std::unique_lock lock(s.mutex);
    s.WaitUntilIdle(lock);
}

void FileWriter::Finish() {
    Wait();
    Deliver();
}

} // namespace Engine
