// The relation chain as a picture: the files as boxes, each line a node of
// its own joined from its source files and to its target file, labelled
// with the line's combination type as the legend names it and DUP. Laid out
// by graphviz; the SVG has no prologue, ready to stand inside a page.
#pragma once
#include <string>

#include "report/application_report.hpp"

namespace varnok {

// The legend text of relation type 1-7 (the designer's own words), trimmed.
std::string relationTypeLegend(int type);

// Throws std::runtime_error when graphviz cannot lay the graph out.
std::string relationDiagramSvg(const ReportRelations& relations);

}  // namespace varnok
