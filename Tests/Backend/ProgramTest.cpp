/*
 * Runs the back-end as a separate process and checks it from outside: by the line it prints, its
 * answers over HTTP and its exit status. The first test restarts it on one data folder to see that
 * spent money stays spent, and the second starts it with mistakes that must end it. Each test gets
 * a folder of its own, which holds the settings and the database.
 */
#include "Tests/Host/Program.h"

#include "Tests/Backend/Client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <fstream>

namespace Backend {
namespace {

class Program : public testing::Test {
protected:
    std::string Write(const std::string& name, std::string_view text) const {
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }

    const TempFolder folder;
};

TEST_F(Program, ServesUntilSignalledAndKeepsWhatItAnswered) {
    const std::string settings = Write("settings.json", R"({"newAccount": {"money": 3}})");
    int money = 3;
    for (const int signal : {SIGINT, SIGKILL, SIGTERM}) {
        Testing::Program process("ravlo-backend", {"--data-dir", folder.Path(), "--config", settings});
        // The first line printed is the address to connect to, so reading it also waits until
        // there is one.
        httplib::Client client(process.ReadLine());
        const httplib::Result login = client.Post("/api/v1/user/login", LoginBody().dump(), "application/json");
        ASSERT_TRUE(login);
        const Json user = Json::parse(login->body)["data"];
        // Each run finds what the one before left: 3, then 2, then 1. A run that lost its last
        // change, even to SIGKILL, would show the old sum again.
        EXPECT_EQ(user["money"], money--);

        client.set_bearer_token_auth(user["accessToken"]);
        client.Put("/api/v1/user/money", R"({"money": -1})", "application/json");
        // SIGKILL cannot be handled, so that run has no exit status of its own and gives -1.
        EXPECT_EQ(process.End(signal), signal == SIGKILL ? -1 : 0);
    }
}

TEST_F(Program, AMistakeGivesOneLineThatNamesIt) {
    const std::string settings = Write("settings.json", R"({"rewards": {"shop": "many"}})");
    const std::string database =
        Write("backend.sqlite", "This is no database, but it is long enough to be read as one.");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--port", "70000"}, "--port"},
        {{"--config", folder.Path() / "absent.json"}, "absent.json: cannot be read"},
        {{"--config", settings}, "settings.json: rewards.shop must be"},
        {{"--data-dir", settings + "/data"}, "settings.json/data"},
        {{"--data-dir", folder.Path()}, database + ": file is not a database"},
    };
    for (const auto& [arguments, message] : cases) {
        Testing::Program process("ravlo-backend", arguments);
        ASSERT_THAT(process.ReadLine(), testing::HasSubstr(message));
        // An empty second line shows that the message took just one line.
        EXPECT_EQ(process.ReadLine(), "");
        EXPECT_EQ(process.End(), 1);
    }
}

} // namespace
} // namespace Backend
