// Files that are not what they claim: every program refuses them at once in
// one line naming the file and what it is; a design file in the way is told
// at the start and never written; a lock that cannot be taken, a save that
// fails and a block that cannot be written all fail closed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;

class HostileFiles : public DemoFolder {
 protected:
  // `name` of the demo copy replaced by what `place` puts there.
  void replace(const std::string& name, const std::function<void(const fs::path&)>& place) {
    fs::remove(at(name));
    place(at(name));
  }
  static void fifo(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }
  static void folder(const fs::path& p) { fs::create_directory(p); }
  static void linkOut(const fs::path& p) { fs::create_symlink("/etc/hostname", p); }
};

// A FIFO would hang the read, /dev/zero and a sparse gigabyte would be read
// whole: each is refused before it is read, by every program that reads a
// block, by varnok-dump for a design file and by varnok-replay for a key
// script. (A hang here is the fault: the test never ends.)
TEST_F(HostileFiles, EveryProgramRefusesThemInOneLine) {
  fifo(at("fifo"));
  folder(at("folder"));
  writeFile(at("sparse"), "");
  ASSERT_EQ(::truncate(at("sparse").c_str(), 1LL << 30), 0);
  const struct File {
    fs::path path;
    std::string said;
  } files[] = {
      {at("fifo"), "a FIFO, not a regular file"},
      {at("folder"), "a directory, not a regular file"},
      {"/dev/zero", "a character device, not a regular file"},
      {at("sparse"), "too large (1073741824 bytes, at most "},
  };
  const std::string block = at("ORDERS.json").string();
  const struct Use {
    const char* program;
    std::function<std::vector<std::string>(const std::string&)> args;
  } uses[] = {
      {"varnok", [](const std::string& f) { return std::vector<std::string>{f}; }},
      {"varnok-replay",
       [](const std::string& f) {
         return std::vector<std::string>{"-k", "", f};
       }},
      {"varnok-replay",
       [&](const std::string& f) {
         return std::vector<std::string>{block, f};
       }},  // KEYFILE
      {"varnok-check", [](const std::string& f) { return std::vector<std::string>{f}; }},
      {"varnok-report",
       [&](const std::string& f) {
         return std::vector<std::string>{"--out", at("r").string(), f};
       }},
      {"quintel-demo", [](const std::string& f) { return std::vector<std::string>{f}; }},
      {"varnok-dump", [](const std::string& f) { return std::vector<std::string>{f}; }},
      {"varnok-dump",
       [&](const std::string& f) {
         return std::vector<std::string>{"--load", f, at("SALES/ORDERS.CTR").string()};
       }},
  };
  for (const File& f : files)
    for (const Use& u : uses) {
      SCOPED_TRACE(std::string(u.program) + " on " + f.path.string());
      const ProgramResult r = runProgram(u.program, u.args(fs::absolute(f.path).string()));
      EXPECT_EQ(r.exitCode, 2);
      EXPECT_NE(r.err.find("cannot read " + fs::absolute(f.path).string() + ": " + f.said), std::string::npos) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// A relation file that is a FIFO, a folder or a link out of the drive is
// told at the start, as a damaged one is, with its reason below, and the
// run ends without touching it; a procedure file so replaced is announced,
// and its save gives the reason on the row below its message.
TEST_F(HostileFiles, DesignFilesInTheWayAreToldAtTheStartAndNeverWritten) {
  const struct Case {
    const char* what;
    void (*place)(const fs::path&);
    const char* reason;
  } cases[] = {
      {"FIFO", fifo, " A FIFO, NOT A REGULAR FILE, PRESS ANY KEY TO PROCEED"},
      {"folder", folder, " A DIRECTORY, NOT A REGULAR FILE, PRESS ANY KEY TO PROCEED"},
      {"link out", linkOut, " LINK LEADS OUT OF THE DRIVE'S FOLDER, PRESS ANY KEY TO PROCEED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    replace("SALES/ORDERS.CTR", c.place);
    const ProgramResult shown = runProgram("varnok-replay", {"-k", "", at("RELATIONS.json").string()});
    EXPECT_EQ(shown.exitCode, 3) << shown.err;
    EXPECT_EQ(printedRow(shown.out, 22), " RELATION FILE C:ORDERS CANNOT BE READ WHOLE, IT IS LEFT AS IT WAS");
    EXPECT_EQ(printedRow(shown.out, 23), c.reason);
    const ProgramResult done = runProgram("varnok-replay", {"-k", " ", at("RELATIONS.json").string()});
    EXPECT_EQ(done.exitCode, 0) << done.err;
    EXPECT_EQ(done.err, "handed over to C:\\GEN\\SALES\\QUINTEL\n");
    EXPECT_TRUE(fs::symlink_status(at("SALES/ORDERS.CTR")).type() != fs::file_type::regular);

    replace("SALES/MONTHLY.PRC", c.place);
    const ProgramResult saved = runProgram("varnok-replay", {"-k", " D1Y{F2}", at("MONTHLY.json").string()});
    EXPECT_EQ(saved.exitCode, 3) << saved.err;
    EXPECT_EQ(printedRow(saved.out, 22),
              " PROCEDURE FILE C:SALES\\MONTHLY.PRC COULD NOT BE WRITTEN - NOTHING RECORDED");
    EXPECT_EQ(printedRow(saved.out, 23), c.reason);
    EXPECT_TRUE(fs::symlink_status(at("SALES/MONTHLY.PRC")).type() != fs::file_type::regular);
    fs::remove_all(at("SALES/ORDERS.CTR"));
    fs::remove_all(at("SALES/MONTHLY.PRC"));
  }
}

// A design file its owner may not write is read-only, for root too: the
// save says so, the file stays, and the run exits 1 with the file on stderr.
TEST_F(HostileFiles, AReadOnlyDesignFileIsNotReplaced) {
  const fs::path file = at("SALES/ORDERS.CTR");
  const std::string before = readFile(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const ProgramResult shown = runProgram("varnok-replay", {"-k", "{Enter*2}7{End}", at("RELATIONS.json").string()});
  EXPECT_EQ(printedRow(shown.out, 22), " RELATIONSHIPS NOT SAVED IN C:ORDERS, THE FILE IS LEFT AS IT WAS");
  EXPECT_EQ(printedRow(shown.out, 23), " READ-ONLY FILE, PRESS ANY KEY TO PROCEED");
  const ProgramResult done = runProgram("varnok-replay", {"-k", "{Enter*2}7{End} ", at("RELATIONS.json").string()});
  EXPECT_EQ(done.exitCode, 1);
  EXPECT_EQ(done.err, "varnok-replay: cannot write " + file.string() +
                          ": read-only file\nhanded over to C:\\GEN\\SALES\\QUINTEL\n");
  EXPECT_EQ(readFile(file), before);
}

// A lock file that is in the way is no licence to write unlocked: the run
// says why on the screen and on stderr, writes nothing and exits 1.
TEST_F(HostileFiles, ALockThatCannotBeTakenRefusesTheRun) {
  const fs::path file = at("SALES/ORDERS.CTR"), lockFile = at("SALES/.ORDERS.CTR.lock");
  const std::string before = readFile(file), block = readFile(at("RELATIONS.json"));
  for (const auto& place : {linkOut, folder}) {
    place(lockFile);
    const ProgramResult shown = runProgram("varnok-replay", {"-k", "", at("RELATIONS.json").string()});
    EXPECT_EQ(printedRow(shown.out, 22), " C:ORDERS CANNOT BE LOCKED, NOTHING IS WRITTEN");
    const ProgramResult r = runProgram("varnok-replay", {"-k", "{Enter*2}7{End} ", at("RELATIONS.json").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(
        r.err.rfind("varnok-replay: cannot lock " + file.string() + " (lock file " + lockFile.string() + "): ", 0), 0u)
        << r.err;
    EXPECT_NE(r.err.find("; no file was written\n"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(readFile(at("RELATIONS.json")), block);
    fs::remove_all(lockFile);
  }
}

// Nothing is edited that cannot be kept. A block the attribute editor
// cannot write back is told before the first screen: N leaves at once,
// nothing written; Y goes on, and the block handed back is kept in a
// recovery file named on stderr. An --out that cannot be written stops
// varnok-replay before the run, so the relations designer never rewrites
// its file for a block that cannot follow.
TEST_F(HostileFiles, WhatCannotBeKeptIsToldFirstAndAFailedHandBackIsRecovered) {
  const fs::path block = at("ORDERS.json");
  const std::string before = readFile(block);
  fs::permissions(block, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const RunOptions state{.environment = {"XDG_STATE_HOME=" + at("state").string()}};

  const ProgramResult shown = runProgram("varnok-replay", {"-k", "", block.string()}, state);
  EXPECT_EQ(printedRow(shown.out, 22), " THE BLOCK FILE CANNOT BE WRITTEN: READ-ONLY FILE");
  EXPECT_EQ(printedRow(shown.out, 23), " NOTHING EDITED NOW CAN BE KEPT. GO ON ANYWAY ? (Y/N)");

  const ProgramResult left = runProgram("varnok-replay", {"-k", "N", block.string()}, state);
  EXPECT_EQ(left.exitCode, 1);
  EXPECT_EQ(left.err, "varnok-replay: " + block.string() +
                          " cannot be written (READ-ONLY FILE); the run ended at the start, nothing was written\n");
  EXPECT_FALSE(fs::exists(at("state")));

  const ProgramResult on = runProgram("varnok-replay", {"-k", "Y{End}", block.string()}, state);
  EXPECT_EQ(on.exitCode, 1);
  const std::string kept = "; the block handed back is kept in ";
  const size_t keptAt = on.err.find(kept);
  ASSERT_NE(keptAt, std::string::npos) << on.err;
  EXPECT_EQ(on.err.rfind("varnok-replay: cannot write " + block.string() + ": read-only file", 0), 0u) << on.err;
  const fs::path recovery = on.err.substr(keptAt + kept.size(), on.err.size() - keptAt - kept.size() - 1);
  EXPECT_EQ(recovery.parent_path(), at("state") / "varnok" / "recovery");
  EXPECT_NE(readFile(recovery).find("\"DesignStatus\": \"4\""), std::string::npos);
  EXPECT_EQ(readFile(block), before);

  const std::string relations = readFile(at("SALES/ORDERS.CTR"));
  for (const char* option : {"--out", "--svg", "--html"}) {
    SCOPED_TRACE(option);
    const ProgramResult r = runProgram(
        "varnok-replay", {option, at("nowhere/x").string(), "-k", "{Enter*2}7{End} ", at("RELATIONS.json").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("; nothing was run"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(at("SALES/ORDERS.CTR")), relations);
  }
}

}  // namespace
}  // namespace varnok::testing
