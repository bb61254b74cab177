#pragma once

#include "Tools/Content/Files.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace Content {

/// All that goes into the content folder. It may be added to from several threads at once.
class Catalog {
public:
    /// Adds an asset and its main file. `file` is relative to the content folder.
    void Add(const std::string& kind, const std::string& key, const Path& file, std::string bytes);

    /// Adds a further file that the asset needs.
    void Attach(const std::string& kind, const std::string& key, const Path& file, std::string bytes);

    /// Makes the folder hold just these files and `catalog.json`. Files that are already right are not touched.
    void Publish(const Path& folder) const;

private:
    struct Asset {
        std::string mainFile;
        std::set<std::string> furtherFiles;
    };

    std::string Listing() const;

    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Asset> assets;
    std::map<std::string, std::string> contents;
};

} // namespace Content
