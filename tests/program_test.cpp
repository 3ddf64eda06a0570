// The real executable: its environment, its files and its exit status.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

namespace fs = std::filesystem;

// Two fields of 10 bytes. The record length and the split into lines below depend on that size.
const std::string comments = field(nop_id, "C1") + field(nop_id, "C2");
const Lines both = {" 1:NOP:A ", " 2:NOP:B "};

// Each test works in a folder of its own, in which the file "in" holds two comments.
class Program : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a buffer it may write to, and the name is
        // valid only after the call. If it fails, the fatal check keeps the test body from
        // running.
        std::string pattern = fs::temp_directory_path() / "kelvoran-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        write_file(path("in"), comments);
    }

    void TearDown() override { fs::remove_all(folder_); }

    fs::path path(const std::string& name) const { return folder_ / name; }

    // Runs a shell command in which $kelvoran is the program.
    Outcome shell(const std::string& command) const {
        // The braces make the redirection cover the whole command, pipes included, and a
        // redirection inside the command still wins. After the cd, tests can use plain file names.
        // Variables such as DD:IN are set through env because a shell does not accept a colon in
        // an assignment.
        const std::string script = "cd '" + folder_.string() +
                                   "'; kelvoran='" KELVORAN_PROGRAM "'; { " + command +
                                   "; } >stdout 2>stderr";
        const int status = std::system(script.c_str());
        // system returns a wait status, from which the exit code has to be extracted.
        Outcome outcome{WEXITSTATUS(status), read_file(path("stdout")), {}};
        std::ifstream errors(path("stderr"));
        for (std::string line; std::getline(errors, line);) {
            outcome.failures.push_back(line);
        }
        return outcome;
    }

    void expect_failure(const std::string& command, const std::string& text) const {
        const Outcome outcome = shell(command);
        EXPECT_EQ(outcome.status, 8) << command;
        // The comparison is with the complete error output, so a second message fails the test
        // too.
        EXPECT_EQ(outcome.failures, Lines{"kelvoran: " + text});
    }

private:
    fs::path folder_;
};

TEST_F(Program, ReadsFilesAndPipesInEveryMode) {
    // Cuts between the two fields, so that each stands on a line of its own.
    write_file(path("lines"), comments.substr(0, 10) + "\n" + comments.substr(10) + "\n");
    // The same two comments arrive as a file, a pipe, fixed records and lines, and must give the
    // same body. In the third command the option RECORD(10) is spread over two arguments, so the
    // arguments have to be joined before they are parsed.
    for (const char* command : {
             R"(env DD:IN=in "$kelvoran")",
             R"(cat in | env DD:IN=/dev/stdin "$kelvoran" /STREAM)",
             R"(env DD:IN=in "$kelvoran" / 'RECORD(' '10)' NOWARN)",
             R"(env DD:IN=lines "$kelvoran" /LINE)",
         }) {
        const Outcome outcome = shell(command);
        EXPECT_EQ(outcome.status, 0) << command;
        EXPECT_EQ(outcome.body(), both) << command;
        EXPECT_EQ(outcome.failures, Lines{}) << command;
    }
}

TEST_F(Program, WritesANamedListingWithCrLf) {
    EXPECT_EQ(shell(R"(env DD:IN=in DD:SYSPRINT=out "$kelvoran")").listing, "");
    EXPECT_NE(read_file(path("out")).find("\r\n 1:NOP:A \r\n 2:NOP:B "), std::string::npos);
}

TEST_F(Program, SaysInTheListingThatTheInputIsMissing) {
    const std::string missing = " \"//IN   DD DSN=...\" MISSING. ";
    // A blank name counts as no name and adds two errors, whereas a named file that does not exist
    // gives the last message alone.
    const Outcome unnamed = shell(R"(env 'DD:IN= ' "$kelvoran")");
    EXPECT_EQ(unnamed.status, 8);
    EXPECT_EQ(unnamed.listing, "\f\n!#!ERROR: Missing DDname environment variable  !#!"
                               "\r\n\n!#!ERROR: THE ANALYZER CANNOT CONTINUE !#!\r\n\n" +
                                   missing);
    const Outcome absent = shell(R"(env DD:IN=absent "$kelvoran")");
    EXPECT_EQ(absent.status, 8);
    EXPECT_EQ(absent.listing, "\f\n" + missing);
}

TEST_F(Program, RefusesToWriteOverItsInput) {
    // The link's target is relative to the folder the link is in. Together with ./in and the hard
    // link it shows that files are compared, not the spelling of their names.
    fs::create_symlink("in", path("soft"));
    fs::create_hard_link(path("in"), path("hard"));
    for (const std::string name : {"in", "./in", "soft", "hard"}) {
        expect_failure("env DD:IN=in DD:SYSPRINT=" + name + R"( "$kelvoran")",
                       "DD:SYSPRINT names the input file: " + name);
    }
    EXPECT_EQ(read_file(path("in")), comments);
    // Or the new, empty listing would pass for a clean input.
    expect_failure(R"(env DD:IN=new DD:SYSPRINT=./new "$kelvoran" /LINE)",
                   "DD:SYSPRINT names the input file: ./new");
}

TEST_F(Program, ReportsFilesThatCannotBeUsed) {
    expect_failure(R"(env DD:IN=. "$kelvoran")", "cannot read .: Is a directory");
    expect_failure(R"(env DD:IN=in DD:SYSPRINT=no/out "$kelvoran")",
                   "cannot open no/out: No such file or directory");
    expect_failure(R"(env DD:IN=in DD:SYSPRINT=/dev/full "$kelvoran")",
                   "cannot write /dev/full: No space left on device");
    // Here the redirection inside the command sends standard output to a device that refuses all
    // writes.
    expect_failure(R"(env DD:IN=in "$kelvoran" >/dev/full)",
                   "cannot write standard output: No space left on device");
}

TEST_F(Program, EndsQuietlyWhenTheReaderOfStandardOutputHasGone) {
    // More listing than a pipe holds.
    write_file(path("long"), repeated(comments, 50'000));
    // The pipeline would return the status of true, so the program's own status goes through a
    // file. Status 8 with no message shows that the program ended by itself.
    const Outcome outcome =
        shell(R"({ env DD:IN=long "$kelvoran"; echo $? >status; } | true; exit $(cat status))");
    EXPECT_EQ(outcome.status, 8);
    EXPECT_EQ(outcome.failures, Lines{});

    // For a named listing the same loss is reported. Opening the fifo waits for both ends, so true
    // does open it before it exits and leaves the program without a reader.
    expect_failure(R"(mkfifo out; true <out & env DD:IN=long DD:SYSPRINT=out "$kelvoran")",
                   "cannot write out: Broken pipe");
}

}  // namespace
}  // namespace kelvoran::testing
