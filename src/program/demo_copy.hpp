// The bundled demo's working copy: made from the shipped demo on first use
// and kept afterwards, so the shipped files stay untouched and the user's
// designs survive between runs. Its program folder (GEN/) belongs to the
// build, not to the user, and is refreshed from the shipped demo every time,
// so a rebuilt demo menu reaches an old working copy too. A program the
// shipped folder holds as a link (as an installed demo does, the programs
// lying elsewhere) becomes a script that starts the program itself, so that
// it runs from where it was installed.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace varnok {

// The folder of the running program's executable (links resolved); nullopt
// when the system does not say.
std::optional<std::filesystem::path> programFolder();

// The shipped demo: `installed` taken from the running program's folder
// when a demo with the block file `block` lies there (an installed program),
// else `built` (the build tree's).
std::filesystem::path shippedDemo(const std::filesystem::path& installed, const std::filesystem::path& built,
                                  const std::filesystem::path& block);

// The program `name` beside the running one when it is there and can run,
// else `fallback`.
std::filesystem::path siblingProgram(const std::string& name, const std::filesystem::path& fallback);

// $XDG_DATA_HOME/varnok/demo, else ~/.local/share/varnok/demo; nullopt when
// neither variable is set.
std::optional<std::filesystem::path> demoWorkFolder();

// Makes or refreshes the working copy of `shipped` and returns the path of
// its block file `block`. Throws std::runtime_error with a message for the
// user when the shipped demo or a place for the copy is missing.
std::filesystem::path prepareDemoCopy(const std::filesystem::path& shipped, const std::filesystem::path& block);

}  // namespace varnok
