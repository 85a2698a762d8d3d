/*
 * Runs the real binary as a child process and judges it from outside, by its exit status and by
 * the text it printed. Start() forks and returns at once, Output() reads whatever both output
 * streams have written so far, and ExitStatus() waits for the end and reaps the child. The output
 * file is shared by all runs of one test, so Output() has to be read before the next Start().
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr const char* OFFSCREEN = "SDL_VIDEODRIVER=offscreen";

/// Starts the real program, from another working directory, without speakers.
class ProgramTest : public testing::Test {
protected:
    pid_t Start(std::string_view environment, std::string_view arguments = "") {
        // The shell and env each replace themselves by exec, so the pid from fork() ends up as the
        // program's own: signals reach it directly and the status is its own. The display
        // variables are removed first, so an empty environment leaves the program no display at
        // all.
        const std::string command = fmt::format(
            "cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ALSOFT_DRIVERS=none "
            "{} '{}' --data-dir '{}' {} >'{}' 2>&1",
            environment, fs::read_symlink("/proc/self/exe").replace_filename("shimra").string(), DataDir().string(),
            arguments, OutputFile().string());
        // Without this, a test that polls Output() could find the text of the previous run before
        // the shell has opened the file afresh.
        fs::remove(OutputFile());
        const pid_t program = fork();
        // If execl() fails it returns -1, and the child ends with status 255 instead of running on
        // as a second copy of the tests.
        if (program == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
        return program;
    }

    /// -1 when it did not end by itself.
    static int ExitStatus(pid_t program) {
        int status = 0;
        // With WNOHANG, waitpid() gives 0 while the child still runs, so a non-zero result ends
        // the wait and has already reaped it.
        if (!WaitUntil([&] { return waitpid(program, &status, WNOHANG) != 0; })) {
            kill(program, SIGKILL);
            waitpid(program, &status, 0);
        }
        // A program ended by a signal, including the SIGKILL above, has no exit status of its own
        // and yields -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static bool WaitUntil(const std::function<bool()>& condition) {
        // 6000 tries with 5 ms of sleep give a condition at least 30 seconds.
        for (int tries = 0; tries < 6000; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    fs::path DataDir() const { return _folder.Path() / "data"; }
    std::string Output() const { return ReadFile(OutputFile()).value_or(""); }

private:
    fs::path OutputFile() const { return _folder.Path() / "output"; }

    TemporaryFolder _folder;
};

TEST_F(ProgramTest, WrongOptionsGiveTheUsage) {
    for (const char* arguments : {"--cheat", "--size 540", "--size 0x960", "--size 540x960x2"}) {
        // Above zero, not merely non-zero: -1 would mean that the program hung or was killed.
        EXPECT_GT(ExitStatus(Start(OFFSCREEN, arguments)), 0) << arguments;
        EXPECT_THAT(Output(), HasSubstr("Usage: shimra"));
    }
}

TEST_F(ProgramTest, SaysSoWhenThereIsNoDisplay) {
    EXPECT_EQ(ExitStatus(Start("")), 1);
    EXPECT_THAT(Output(), HasSubstr("no display"));
}

TEST_F(ProgramTest, RefusesAFolderThatIsInUse) {
    const FolderLock firstCopy(DataDir());
    EXPECT_EQ(ExitStatus(Start(OFFSCREEN)), 1);
    EXPECT_THAT(Output(), HasSubstr("already running"));
}

TEST_F(ProgramTest, PlaysSilentlyWithoutSpeakersAndEndsInOrderOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const pid_t program = Start(OFFSCREEN, "--size 90x160");
        // The signal is sent only after the program has reported that it is running. Status 0
        // below then shows that it ended by itself, since death by the signal would give -1.
        EXPECT_TRUE(WaitUntil([&] { return Output().find("plays silently") != std::string::npos; })) << Output();
        kill(program, signal);
        EXPECT_EQ(ExitStatus(program), 0) << Output();
    }
}

}  // namespace
