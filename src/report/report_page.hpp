// The report's pages: one self-contained HTML page per application (inline
// SVG, inline style, no script, printable) and the index of them all.
#pragma once
#include <string>
#include <vector>

#include "report/application_report.hpp"

namespace varnok {

std::string applicationPage(const ApplicationReport& app);
std::string indexPage(const std::vector<ApplicationReport>& apps);

// Whether an application's report holds any finding or any bad file.
bool hasFaults(const ApplicationReport& app);

}  // namespace varnok
