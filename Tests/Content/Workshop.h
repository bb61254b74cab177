#pragma once

#include "Tests/Host/TempFolder.h"
#include "Tools/Content/Build.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Content {

/// An empty asset folder to fill and build.
class Workshop : public testing::Test {
protected:
    Workshop() { WriteFile(settings.font, "glyphs"); }

    void Write(const Path& source, std::string_view text) const { WriteFile(settings.assets / source, text); }
    void Remove(const Path& source) const { std::filesystem::remove(settings.assets / source); }

    std::vector<std::string> Build() const { return Content::Build(settings); }

    std::string BuildError() const {
        try {
            Build();
            return "no error";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    nlohmann::json Json(const Path& output) const { return nlohmann::json::parse(ReadFile(settings.output / output)); }

    // The name would be the undoing of a command that went through a shell.
    const Testing::TempFolder folder{"content; 'test'"};
    const Path root = folder.Path();
    BuildSettings settings{root / "Assets", root / "Output", root / "Cache", root / "Round.ttf", BORVANE_SOUND_FONT};
};

} // namespace Content
