#pragma once

#include "Tools/Content/Files.h"
#include "Tools/Content/Waveform.h"

#include <optional>
#include <string>
#include <vector>

namespace Content {

/// A sound made by sox, in the `.sox` format that Assets/README.md describes.
class Recipe {
public:
    explicit Recipe(const std::string& text);

    std::optional<double> Loudness() const { return loudness; }

    /// `scratch` is a folder for intermediate files.
    Waveform Render(const Path& scratch) const;

private:
    struct Layer {
        int line = 0;
        double startSeconds = 0;
        std::vector<std::string> effects;
    };

    void ReadLine(int number, const std::string& line);

    std::vector<std::vector<Layer>> stages{1};
    std::optional<double> loudness;
};

} // namespace Content
