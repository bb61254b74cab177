/*
 * Checks which source the partner's key is taken from, by a table of command lines with and
 * without the environment variable, each parsed by a fresh application. An option wins over the
 * environment, and the two options exclude each other. A case expects either a key or a part of
 * the error's message.
 */
#include "Apps/CommandLine/CommandLine.h"

#include "Tests/Host/TempFolder.h"

#include <gmock/gmock.h>

namespace Apps {
namespace {

TEST(CommandLine, ThePartnerKeyComesFromTheCommandLineAFileOrTheEnvironment) {
    const Testing::TempFolder folder;
    // The first line is trimmed and the second is ignored, so the key expected is "from-file".
    folder.Write("key", "  from-file \n second line\n");
    folder.Write("empty", "\n");
    const std::string file = folder / "key", empty = folder / "empty";
    struct Case {
        std::string arguments;
        const char* environment;
        std::string key;
        std::string problem;
    };
    const Case cases[] = {
        {"--partner-key given", nullptr, "given", ""},
        {"--partner-key-file " + file, nullptr, "from-file", ""},
        {"", "from-environment", "from-environment", ""},
        {"", nullptr, "", ""},
        {"--partner-key-file " + file, "from-environment", "from-file", ""},
        {"--partner-key given", "from-environment", "given", ""},
        {"--partner-key-file " + empty, nullptr, "", "holds no key"},
        {"--partner-key-file " + (folder / "absent").string(), nullptr, "", "absent"},
        {"--partner-key given --partner-key-file " + file, nullptr, "", "excludes"},
    };
    for (const Case& given : cases) {
        // The variable belongs to the whole process, so each case sets or clears it, or it would
        // keep the value of the case before.
        if (given.environment)
            setenv("BORVANE_PARTNER_KEY", given.environment, 1);
        else
            unsetenv("BORVANE_PARTNER_KEY");
        CLI::App app;
        std::string key;
        AddPartnerKeyOptions(app, key);
        try {
            app.parse(given.arguments);
            EXPECT_EQ(key, given.key) << given.arguments;
            EXPECT_EQ(given.problem, "") << given.arguments;
        } catch (const std::exception& error) {
            // Any message contains the empty text, so the check after this one is what fails a
            // case that should have parsed.
            EXPECT_THAT(error.what(), testing::HasSubstr(given.problem)) << given.arguments;
            EXPECT_NE(given.problem, "") << error.what();
        }
    }
    unsetenv("BORVANE_PARTNER_KEY");
}

} // namespace
} // namespace Apps
