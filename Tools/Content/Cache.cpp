/*
 * Stores each step's results in a folder whose name is a digest of the inputs, the step's name and
 * the tool's version, so a change in any of them leads to another folder. Results also notes what
 * was asked for, and DropUnused relies on that.
 */
#include "Tools/Content/Cache.h"

#include <utility>

namespace Content {

namespace fs = std::filesystem;

Cache::Cache(const Path& folder, std::string toolVersion)
    : root(fs::absolute(folder) / "Steps"), toolVersion(std::move(toolVersion)) {
    fs::create_directories(root);
}

Path Cache::Results(const std::string& step, Digest inputs, const std::function<void(const Path&)>& make) {
    Path results = root / inputs.Add(step).Add(toolVersion).Text();
    const bool missing = !fs::exists(results);
    if (missing) {
        // Work goes into a draft that gets its final name only after `make` has returned, so a
        // folder under the final name is complete. A draft left by an interrupted build is cleared
        // first.
        const Path draft = results.string() + ".draft";
        fs::remove_all(draft);
        fs::create_directory(draft);
        make(draft);
        fs::rename(draft, results);
    }

    // The lock covers only the bookkeeping, so slow steps can run side by side.
    const std::scoped_lock lock(mutex);
    used.insert(results);
    if (missing) made.insert(step);
    return results;
}

void Cache::DropUnused() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        if (!used.contains(entry)) fs::remove_all(entry);
}

} // namespace Content
