#include "demo_menu/run_report.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "demo_menu/design_choice.hpp"
#include "platform/cp437.hpp"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace varnok {

namespace {

constexpr const char* kMenuItem = "QuintelMenuState";
constexpr const char* kProgramFolder = "GEN";

std::string fieldList(const std::vector<int>& fields) {
  if (fields.empty()) return "NONE";
  std::string out = fields.size() == 1 ? "FIELD" : "FIELDS";
  for (int f : fields) out += " " + std::to_string(f);
  return out;
}

// What a completion code means after each designer.
std::string outcomeText(const SharedBlock& b) {
  const Text& s = b.DesignStatus;
  switch (b.DesignFunction) {
    case 45:
      return "LAYOUT ACCEPTED";
    case 44:
      return "LAYOUT REJECTED: A RULE IS BROKEN";
    case 4:
      return s == "E" ? "ABORTED" : "NOT RUN YET";
    case 6:
      return s == "E" ? "FINISHED (THE RELATION FILE IS SAVED WHEN IT CHANGED)" : "NOT RUN YET";
    case 7:
      if (s == "7") return "A NEW PROCEDURE TO RECORD";
      if (s == "8") return "THE PROCEDURE'S DESCRIPTOR CHANGED";
      return s == "E" ? "NOTHING NEW TO RECORD, OR ABORTED" : "NOT RUN YET";
    default:
      if (s == "4") return "FINISHED";
      if (s == "3") return "FINISHED (KEY LOCKED)";
      return s == "E" ? "ABORTED" : "NOT RUN YET";
  }
}

}  // namespace

std::map<std::string, std::string> folderFiles(const fs::path& folder, const fs::path& skip) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  const fs::path skipped = fs::weakly_canonical(skip, ec);
  fs::recursive_directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path rel = it->path().lexically_relative(folder);
    if (it.depth() == 0 && it->is_directory() && rel == kProgramFolder) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || fs::weakly_canonical(it->path(), ec) == skipped) continue;
    // Lock files and save temporaries: no DOS name starts with a dot.
    if (it->path().filename().string().front() == '.') continue;
    struct stat st {};
    if (::stat(it->path().c_str(), &st) != 0) continue;
    files[rel.generic_string()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                                  std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ino);
  }
  return files;
}

std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [name, stamp] : after) {
    auto was = before.find(name);
    if (was == before.end() || was->second != stamp) changed.push_back(name);
  }
  for (const auto& [name, stamp] : before)
    if (!after.count(name)) changed.push_back(name + " (DELETED)");
  std::sort(changed.begin(), changed.end());
  return changed;
}

std::vector<std::string> specSignatures(const SharedBlock& b) {
  std::vector<std::string> out;
  const Table3<int>& code = b.FieldSpecCode;
  for (int f = 1; f <= b.FieldCount; ++f) {
    std::string sig = cp437ToUtf8(f <= b.FieldSpecs.size() ? b.FieldSpecs(f) : Text());
    for (int k = 1; k <= code.sizeB(); ++k)
      for (int j = 1; j <= code.sizeA(); ++j) sig += "," + std::to_string(f <= code.sizeC() ? code(j, k, f) : 0);
    out.push_back(sig);
  }
  return out;
}

std::vector<int> compiledFields(const SharedBlock& b) {
  std::vector<int> out;
  const Table3<int>& code = b.FieldSpecCode;
  for (int f = 1; f <= b.FieldCount && f <= code.sizeC(); ++f) {
    bool any = false;
    for (int k = 1; k <= code.sizeB(); ++k)
      for (int j = 1; j <= code.sizeA(); ++j) any = any || code(j, k, f) != 0;
    if (any) out.push_back(f);
  }
  return out;
}

std::vector<int> changedSpecs(const std::vector<std::string>& before, const SharedBlock& b) {
  const std::vector<std::string> now = specSignatures(b);
  std::vector<int> out;
  for (size_t i = 0; i < now.size(); ++i)
    if (i >= before.size() || before[i] != now[i]) out.push_back(static_cast<int>(i) + 1);
  return out;
}

void storeRunNotes(SharedBlock& b, const RunNotes& notes) {
  json state = json::object();
  auto item = std::find_if(b.foreign.begin(), b.foreign.end(),
                           [](const SharedBlock::Foreign& f) { return f.name == kMenuItem; });
  if (item != b.foreign.end()) {
    state = json::parse(item->json, nullptr, false);
    if (!state.is_object()) state = json::object();
  }
  state["lastRunFiles"] = notes.files;
  state["lastRunSpecs"] = notes.specs;
  const std::string text = state.dump();
  if (item != b.foreign.end())
    item->json = text;
  else
    b.foreign.push_back({kMenuItem, text, "RelationMatrix"});
}

std::optional<RunNotes> runNotes(const SharedBlock& b) {
  for (const SharedBlock::Foreign& f : b.foreign) {
    if (f.name != kMenuItem) continue;
    const json state = json::parse(f.json, nullptr, false);
    if (!state.is_object() || !state.contains("lastRunFiles") || !state.contains("lastRunSpecs")) return std::nullopt;
    try {
      return RunNotes{state["lastRunFiles"].get<std::map<std::string, std::string>>(),
                      state["lastRunSpecs"].get<std::vector<std::string>>()};
    } catch (const json::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::vector<std::string> describeRun(const SharedBlock& b, const std::optional<RunNotes>& notes,
                                     const std::map<std::string, std::string>& filesNow) {
  const DesignChoice& ran = choiceForFunction(b.DesignFunction);
  std::vector<std::string> lines;
  lines.push_back("DESIGN FUNCTION: " + std::to_string(b.DesignFunction) + " (" + ran.caption + ")");
  lines.push_back("COMPLETION CODE: \"" + b.DesignStatus + "\" " + outcomeText(b));
  if (!notes) return lines;
  std::string written;
  for (const std::string& f : changedFiles(notes->files, filesNow)) written += (written.empty() ? "" : ", ") + f;
  lines.push_back("FILES WRITTEN:   " + (written.empty() ? std::string("NONE") : written));
  if (ran.designFunction == 1) {
    lines.push_back("SPECS CHANGED:   " + fieldList(changedSpecs(notes->specs, b)));
    lines.push_back("SPECS COMPILED:  " + fieldList(compiledFields(b)));
  }
  return lines;
}

}  // namespace varnok
