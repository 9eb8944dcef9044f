// varnok-check: checks every field's specification of a screen design in
// one go, as the list presentation shows the messages, and writes the block
// with the compiled statements on request.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "program/batch_check.hpp"
#include "program/block_run.hpp"
#include "program/command_line.hpp"

namespace {

const char* const kUsage =
    "usage: varnok-check [--out FILE] BLOCK.json\n"
    "\n"
    "Checks the edit specification of every field with an input area, in field\n"
    "order, as the list presentation shows it (statements numbered from 1).\n"
    "Every wait for a key is answered with a blank; each screen that a wait\n"
    "shows is printed once, followed by a line of 80 '='.\n"
    "\n"
    "  --out FILE   write the block with the compiled statements to FILE\n"
    "\n"
    "Exit codes: 0 no message was shown, 1 a message was shown, 2 bad usage or\n"
    "an unreadable or malformed block file.\n";

}  // namespace

int main(int argc, char** argv) {
  const varnok::CommandLine line = varnok::parseCommandLine(argc, argv, {.options = {{"--out", "--out needs a file"}}});
  const varnok::Usage usage{"varnok-check", kUsage};
  if (std::optional<int> done = usage.answer(line)) return *done;
  const std::optional<std::string> out = line.value("--out");
  const std::vector<std::string>& positional = line.operands;
  if (positional.size() != 1) return usage.error(positional.empty() ? "no block file given" : "one block file only");

  std::optional<varnok::BlockRun> run;
  try {
    run.emplace(positional[0]);
  } catch (const std::exception& e) {
    std::cerr << "varnok-check: " << positional[0] << ": " << e.what() << "\n";
    return 2;
  }
  varnok::PrintingDisplay display([](const std::string& screen) {
    std::cout << screen << std::string(80, '=') << "\n";
  });
  varnok::ScriptedKeys keys({});
  keys.answerExhaustedWith(" ");
  bool anyMessage = false;
  try {
    run->runWith(display, keys, [&](varnok::Program& p) { anyMessage = varnok::checkAllFieldSpecs(p); });
  } catch (const std::exception& e) {
    std::cerr << "varnok-check: check failed: " << e.what() << "\n";
    return 2;
  }
  if (out) {
    try {
      run->writeBlock(*out);
    } catch (const std::exception& e) {
      std::cerr << "varnok-check: cannot write " << *out << ": " << e.what() << "\n";
      return 2;
    }
  }
  return anyMessage ? 1 : 0;
}
