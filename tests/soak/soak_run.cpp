/*
 * Plays one sequence of keys into a designer on a fresh copy of the demo and judges what it leaves
 * behind. The seeded soakRun turns its seed into keys and a label and passes both to the other
 * overload, which copies the demo, takes a snapshot, runs the designer under the watchdog and then
 * checks the block handed back and the files. Faults that can be caught come back in the
 * RunResult; a crash or a hang ends the process, and gCurrentRun, filled before the run starts,
 * names the run on standard error.
 */
#include "soak/soak_run.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

#include "platform/block_file.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "procedures/procedure_file.hpp"
#include "program/block_run.hpp"
#include "relations/relation_file.hpp"
#include "soak/random_keys.hpp"
#include "support/temp_files.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define VARNOK_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature and GCC through a macro. The test is nested
// because a compiler without __has_feature could not parse the call in the #elif itself.
#define VARNOK_SOAK_SANITIZED 1
#endif
#endif
#ifdef VARNOK_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace varnok::soak {

namespace {

// The run in progress, named in the last words of a process that dies in
// it (a sanitizer finding, a fatal signal, the watchdog), so that every
// failure, a crash too, gives the seed to repeat it with. It is global
// because those last words run where nothing else can be reached.
char gCurrentRun[256] = "";

// Writes straight to descriptor 2, since a signal handler may not use stdio or allocate. An empty
// text means that no run is named, and nothing is written.
void sayCurrentRun() {
  if (!gCurrentRun[0]) return;
  const ssize_t written = ::write(2, gCurrentRun, std::strlen(gCurrentRun));
  (void)written;
}

#ifndef VARNOK_SOAK_SANITIZED
// With the default action restored, raising the signal again ends the process by that same signal,
// so its parent still sees the real cause of death.
void onFatalSignal(int sig) {
  sayCurrentRun();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}
#endif

// The static initializer installs the handlers on the first call; later runs pass straight
// through.
void announceDeaths() {
  static const bool installed = [] {
#ifdef VARNOK_SOAK_SANITIZED
    // The sanitizers handle the fatal signals themselves and call this
    // after their report.
    __sanitizer_set_death_callback(sayCurrentRun);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, onFatalSignal);
#endif
    return true;
  }();
  (void)installed;
}

// Ends the process when a run takes longer than it is allowed: a designer
// that loops without asking for a key never runs out of them.
class Watchdog {
 public:
  Watchdog() : thread_([this] { watch(); }) {}
  // stop_ is set under the lock so that watch() cannot miss it between testing it and going to
  // sleep. The join must come after the lock is released, as the thread needs the mutex to leave
  // its loop.
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // The wake-up makes the thread drop its open-ended wait, or the deadline of an earlier run, and
  // wait for this one.
  void arm(std::chrono::seconds limit) {
    std::lock_guard<std::mutex> lock(mutex_);
    deadline_ = std::chrono::steady_clock::now() + limit;
    armed_ = true;
    wake_.notify_all();
  }
  // Needs no wake-up: after a 60 second limit disarmed at second 2, the thread wakes at second 60
  // at the latest, finds armed_ false and sleeps on.
  void disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      if (armed_ && std::chrono::steady_clock::now() >= deadline_) {
        static const char hang[] = "random keys: the run below did not end in time (a hang)\n";
        const ssize_t written = ::write(2, hang, sizeof hang - 1);
        (void)written;
        sayCurrentRun();
        // Leaves without running static destructors, among them the Watchdog's own, which would
        // have this thread join itself.
        std::_Exit(124);
      }
      if (armed_)
        wake_.wait_until(lock, deadline_);
      else
        wake_.wait(lock);
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::chrono::steady_clock::time_point deadline_;
  bool armed_ = false;
  bool stop_ = false;
  // Declared last, so that the mutex, the condition and the flags exist before the thread starts
  // to use them.
  std::thread thread_;
};

Watchdog& watchdog() {
  static Watchdog dog;
  return dog;
}

// Works on a copy of the block with its relations emptied, so that those the block already held
// cannot pass for lines read from the file.
bool relationFileReadsBack(const std::string& bytes, const SharedBlock& block) {
  SharedBlock b = block;
  const int length = 2 * b.RelationRecordWords;
  b.RelationMatrix.fill(0);
  b.RelationCount = 0;
  // The designer removes the file rather than leave one without relations.
  return holdsRelations(relationRecord(bytes, 1, length)) &&
         readRelationLines(bytes, length, b) == RelationLoad::Loaded;
}

bool procedureFileReadsBack(const std::string& bytes, const SharedBlock& block) {
  MemoryFiles files;
  files.put("C:\\SOAK.PRC", bytes);
  return readProcedureFile(files, "C:\\SOAK.PRC", block.MaxProcedureReports).state == ProcedureRead::State::Clean;
}

}  // namespace

// Returns the same vector each time, so begin() and end() from two separate calls belong together.
// The paths are relative to the demo folder with forward slashes, as snapshotOf writes its keys.
const std::vector<Design>& demoDesigns() {
  // The attribute editor and the form designer write nothing but the block.
  static const std::vector<Design> designs = {
      {"ORDERS.json", {}},
      {"RELATIONS.json", {{"SALES/ORDERS.CTR", relationFileReadsBack}}},
      {"MONTHLY.json", {{"SALES/MONTHLY.PRC", procedureFileReadsBack}}},
      {"INVOICE.json", {}},
  };
  return designs;
}

Snapshot snapshotOf(const std::filesystem::path& folder) {
  Snapshot files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(folder).generic_string()] = testing::readFile(entry.path());
  return files;
}

// Goes through the paths of both snapshots, so added and removed files are seen as well as changed
// ones, and reports the first fault in path order. Removing the designer's own file is accepted;
// the reader is asked only when the file is still there.
std::optional<std::string> fileFault(const Design& design, const SharedBlock& block, const Snapshot& before,
                                     const Snapshot& after) {
  std::set<std::string> paths;
  for (const auto* files : {&before, &after})
    for (const auto& [path, bytes] : *files) paths.insert(path);
  for (const std::string& path : paths) {
    const auto was = before.find(path);
    const auto is = after.find(path);
    if (was != before.end() && is != after.end() && was->second == is->second) continue;
    const auto own =
        std::find_if(design.own.begin(), design.own.end(), [&](const OwnFile& f) { return path == f.path; });
    const char* what = is == after.end() ? "removed" : was == before.end() ? "added" : "changed";
    if (own == design.own.end())
      return path + " was " + what + ", and the designer of " + design.block + " does not write it";
    if (is != after.end() && !own->readsBack(is->second, block))
      return path + " was " + what + " into a form its designer's reader refuses";
  }
  return std::nullopt;
}

// Seed 7 gives the label "seed 7 (repeat: VARNOK_SOAK_SEED=7)". The same keys also need the same
// maxKeys, which bounds the draw of their number.
RunResult soakRun(const Design& design, std::uint32_t seed, int maxKeys, const std::filesystem::path& demo,
                  const std::filesystem::path& work, std::chrono::seconds hang) {
  const std::string label = "seed " + std::to_string(seed) + " (repeat: VARNOK_SOAK_SEED=" + std::to_string(seed) + ")";
  return soakRun(design, randomKeys(seed, maxKeys), label, demo, work, hang);
}

// The work folder is deleted first with all it holds, so it must be one that nothing else uses.
RunResult soakRun(const Design& design, const std::vector<Key>& keys, const std::string& label,
                  const std::filesystem::path& demo, const std::filesystem::path& work, std::chrono::seconds hang) {
  announceDeaths();
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::filesystem::path copy = work / "demo";
  std::filesystem::copy(demo, copy, std::filesystem::copy_options::recursive);
  const Snapshot before = snapshotOf(copy);
  // A longer text is cut to 255 characters and still ends in a null, which sayCurrentRun needs.
  std::snprintf(gCurrentRun, sizeof gCurrentRun, "random keys: %s, %s\n", design.block, label.c_str());

  RunResult result;
  auto fail = [&](const std::string& why) {
    result.fault = std::string(design.block) + ", " + label + ": " + why + "\n  keys: " + formatKeys(keys);
    return result;
  };
  BlockRun run(copy / design.block);
  // A copy taken before the run, so that the file readers get the sizes and limits the designer
  // started with, whatever it does to the block.
  const SharedBlock start = run.block();
  NullDisplay display;
  ScriptedKeys scripted(keys);
  RunOutcome outcome;
  watchdog().arm(hang);
  try {
    outcome = run.run(display, scripted);
  } catch (const std::exception& e) {
    watchdog().disarm();
    return fail(std::string("the run failed: ") + e.what());
  }
  watchdog().disarm();
  gCurrentRun[0] = 0;

  if (outcome.handedOver) {
    // Lies beside the copied demo and not in it, or the file check would report it as added.
    const std::filesystem::path out = work / "out.json";
    run.writeBlock(out);
    try {
      if (formatBlock(BlockRun(out).block()) != readHostFile(out))
        return fail("the block handed back does not read back as it was written");
    } catch (const std::exception& e) {
      return fail(std::string("the block handed back does not read back: ") + e.what());
    }
  }
  if (std::optional<std::string> why = fileFault(design, start, before, snapshotOf(copy))) return fail(*why);
  result.handedOver = outcome.handedOver;
  return result;
}

}  // namespace varnok::soak
