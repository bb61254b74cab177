#pragma once

#include "Tools/Content/Digest.h"
#include "Tools/Content/Files.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Content {

/// Keeps the results of slow steps from one build to the next, each in a folder named for the digest of its inputs.
/// There is thus no record of what is up to date that could be wrong, even after an interrupted build.
class Cache {
public:
    /// Results made by another version of the tool are not used.
    Cache(const Path& folder, std::string toolVersion);

    /// The folder with the results of the named step. If there is none for these inputs, `make` fills an empty one.
    /// Different steps may be asked for from several threads at once.
    Path Results(const std::string& step, Digest inputs, const std::function<void(const Path&)>& make);

    /// Deletes the results that were not asked for.
    void DropUnused() const;

    /// The steps that had to be made, sorted.
    std::vector<std::string> Made() const { return {made.begin(), made.end()}; }

private:
    Path root;
    std::string toolVersion;
    std::mutex mutex;
    std::set<Path> used;
    std::set<std::string> made;
};

} // namespace Content
