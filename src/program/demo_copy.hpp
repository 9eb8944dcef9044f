// The bundled demo's working copy: made from the shipped demo on first use
// and kept afterwards, so the shipped files stay untouched and the user's
// designs survive between runs. Its program folder (GEN/) belongs to the
// build, not to the user, and is refreshed from the shipped demo every time,
// so a rebuilt demo menu reaches an old working copy too.
#pragma once
#include <filesystem>
#include <optional>

namespace varnok {

// $XDG_DATA_HOME/varnok/demo, else ~/.local/share/varnok/demo; nullopt when
// neither variable is set.
std::optional<std::filesystem::path> demoWorkFolder();

// Makes or refreshes the working copy of `shipped` and returns the path of
// its block file `block`. Throws std::runtime_error with a message for the
// user when the shipped demo or a place for the copy is missing.
std::filesystem::path prepareDemoCopy(const std::filesystem::path& shipped, const std::filesystem::path& block);

}  // namespace varnok
