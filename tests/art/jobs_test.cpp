/*
 * Bakes small text files in a temporary folder to see which jobs run again and how failures are
 * reported. Copy() describes a job, Write() changes its source, and Bake() runs the jobs that are
 * stale. What one bake leaves behind on disk decides what the next one does, so the steps within a
 * test depend on their order.
 */
#include "baker/core/jobs.h"

#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

namespace baker {
namespace {

class JobsTest : public testing::Test {
protected:
    JobsTest() { std::filesystem::create_directories(folder); }
    ~JobsTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }

    /// Copies the word in NAME.yaml to NAME.txt.
    Job Copy(const std::string& name) const {
        const Path source = folder / (name + ".yaml");
        // Captures by value, because the job runs after Copy() has returned.
        return {name, {source}, [=](Output& output) { output.Write(name + ".txt", Recipe::Load(source).Text()); }};
    }

    JobReport Bake(const Jobs& jobs) const { return RunStale(jobs, folder / "out", folder / "tool"); }

    // The process id keeps test runs that overlap from sharing a folder.
    const Path folder = Path(testing::TempDir()) / ("shimra_jobs_" + std::to_string(getpid()));
};

TEST_F(JobsTest, RedoesOnlyWhatIsStaleAndClearsAwayWhatIsGone) {
    Write("a.yaml", "one");
    Write("b.yaml", "two");
    const Jobs both{Copy("a"), Copy("b")};
    EXPECT_EQ(Bake(both).done, 2);
    EXPECT_EQ(Bake(both).done, 0);

    Write("a.yaml", "three");
    EXPECT_EQ(Bake(both).done, 1);
    // A missing output makes its job stale even though the source is unchanged.
    std::filesystem::remove(folder / "out/b.txt");
    EXPECT_EQ(Bake(both).done, 1);
    // The tool file counts as an input of both jobs, so changing it redoes them all.
    Write("tool", "newer");
    EXPECT_EQ(Bake(both).done, 2);

    // Job b is no longer listed, so its old output has to go, while a's stays.
    Bake({Copy("a")});
    EXPECT_TRUE(std::filesystem::exists(folder / "out/a.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out/b.txt"));
}

TEST_F(JobsTest, AFailedJobFailsEveryBakeUntilItIsMended) {
    Write("a.yaml", "[not, a, word]");
    // The second round shows that a failure is not recorded as done: the unchanged source is tried
    // again and gives the same error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(Bake({Copy("a")}).errors, testing::ElementsAre(testing::HasSubstr("a.yaml:1: ")));
    }
    Write("a.yaml", "word");
    EXPECT_THAT(Bake({Copy("a")}).errors, testing::IsEmpty());
}

}  // namespace
}  // namespace baker
