#pragma once

#include "Tools/Content/Files.h"

#include <string>
#include <vector>

namespace Content {

struct BuildSettings {
    Path assets;
    Path output;
    Path cache; ///< For intermediate files; outside the output.
    Path font;
    Path soundFont;
    std::string toolVersion; ///< When it changes, everything is made afresh.
};

/// Turns the assets into the content folder, as Assets/README.md describes, and returns the names of the steps that
/// the cache did not spare it. If a source is faulty, the error names it and the content folder stays as it was.
std::vector<std::string> Build(const BuildSettings& settings);

} // namespace Content
