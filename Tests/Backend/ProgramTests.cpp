/*
 * Starts the back-end as a child process and checks its printed lines, HTTP answers and exit
 * status. The process helper spawns the program with its output in a pipe, from which the tests
 * read the address or the error message, and then ends and reaps it. One test carries an account
 * through three runs on the same folder, and the other gives a faulty argument or file per run.
 */
#include "Tests/Backend/Client.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

namespace Backend {
namespace {

/// A run of ravlo-backend, with both of its output streams in one pipe.
class Process {
public:
    // The arguments are taken by value because posix_spawn wants pointers to writable text. The
    // pointers are gathered after the program's name is put in front, since inserting moves the
    // strings.
    explicit Process(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), BACKEND_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        // With O_CLOEXEC the child loses both original ends when the program starts, while the
        // copies made by dup2 on its output streams stay open.
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        EXPECT_EQ(posix_spawn(&id, BACKEND_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its writing end, or reading would block instead of reaching the
        // end of the output when the child exits.
        close(ends[1]);
        output = ends[0];
    }

    ~Process() {
        // An id of 0 means that End has already reaped the child. Otherwise it is killed here, so
        // a test that stops early leaves no process behind.
        if (id != 0) End(SIGKILL);
        close(output);
    }

    std::string ReadLine() const {
        std::string line;
        // Reads byte by byte so that nothing after the newline is taken from the next call. At the
        // end of the output it gives what it has, which may be an empty line.
        for (char next = 0; read(output, &next, 1) == 1 && next != '\n';) line += next;
        return line;
    }

    /// Sends the signal, if any, and gives the exit status.
    int End(int signal = 0) {
        int status = 0;
        // Signal 0 delivers nothing, so the call then just waits for the program to exit by
        // itself. The id must still be set, because kill with 0 addresses the caller's whole
        // process group.
        kill(id, signal);
        waitpid(std::exchange(id, 0), &status, 0);
        // A child that died from a signal gives -1, which no exit status can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id = 0;
    int output = -1;
};

class Program : public testing::Test {
protected:
    std::string Write(const std::string& name, std::string_view text) const {
        std::ofstream(folder.path / name) << text;
        return folder.path / name;
    }

    const TemporaryFolder folder;
};

TEST_F(Program, ServesUntilSignalledAndKeepsWhatItAnswered) {
    const std::string settings = Write("settings.json", R"({"newAccount": {"money": 3}})");
    int money = 3;
    for (const int signal : {SIGINT, SIGKILL, SIGTERM}) {
        Process process({"--data-dir", folder.path, "--config", settings});
        httplib::Client client(process.ReadLine());
        const httplib::Result login = client.Post("/api/v1/user/login", LoginBody().dump(), "application/json");
        ASSERT_TRUE(login);
        const Json user = Json::parse(login->body)["data"];
        // The account starts with 3 and loses one coin per run, so the runs see 3, 2 and 1.
        EXPECT_EQ(user["money"], money--);

        client.set_bearer_token_auth(user["accessToken"]);
        client.Put("/api/v1/user/money", R"({"money": -1})", "application/json");
        EXPECT_EQ(process.End(signal), signal == SIGKILL ? -1 : 0);
    }
}

TEST_F(Program, AMistakeGivesOneLineThatNamesIt) {
    const std::string settings = Write("settings.json", R"({"rewards": {"shop": "many"}})");
    // The text lies where the program looks for its database, so the last case fails on opening
    // it.
    const std::string database =
        Write("backend.sqlite", "This is no database, but it is long enough to be read as one.");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--port", "70000"}, "--port"},
        {{"--config", folder.path / "absent.json"}, "absent.json: cannot be read"},
        {{"--config", settings}, "settings.json: rewards.shop must be"},
        {{"--data-dir", settings + "/data"}, "settings.json/data"},
        {{"--data-dir", folder.path}, database + ": file is not a database"},
    };
    for (const auto& [arguments, message] : cases) {
        Process process(arguments);
        ASSERT_THAT(process.ReadLine(), testing::HasSubstr(message));
        EXPECT_EQ(process.ReadLine(), "");
        EXPECT_EQ(process.End(), 1);
    }
}

} // namespace
} // namespace Backend
