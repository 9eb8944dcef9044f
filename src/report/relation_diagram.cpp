#include "report/relation_diagram.hpp"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/text.hpp"
#include "relations/relation_grid.hpp"

namespace varnok {

namespace {

// A DOT string: quotes and backslashes escaped.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string dotText(const ReportRelations& r) {
  std::string dot =
      "digraph relations {\n"
      "  rankdir=LR; bgcolor=\"transparent\"; fontname=\"DejaVu Sans\";\n"
      "  node [fontname=\"DejaVu Sans Mono\" fontsize=11];\n"
      "  edge [color=\"#555555\" arrowsize=0.7];\n";
  auto known = [&](const std::string& f) { return std::find(r.files.begin(), r.files.end(), f) != r.files.end(); };
  // Files that already have a box: one file may be source or target of many lines, but its node
  // statement is written once.
  std::vector<std::string> drawn;
  auto file = [&](const std::string& f) {
    if (std::find(drawn.begin(), drawn.end(), f) != drawn.end()) return;
    drawn.push_back(f);
    // The prefix keeps file and line nodes apart: a file named 3 becomes file:3 and cannot merge
    // with line:3.
    dot += "  " + quoted("file:" + f) + " [shape=box style=filled label=" + quoted(f);
    dot += known(f) ? " fillcolor=\"#dce8f5\" color=\"#1f4e79\"]\n"
                    : " fillcolor=\"#f8d7da\" color=\"#a61b29\" fontcolor=\"#a61b29\" "
                      "xlabel=\"not an application file\"]\n";
  };
  for (const ReportRelationLine& line : r.lines) {
    for (const std::string& s : line.sources) file(s);
    file(line.target);
    const std::string node = quoted("line:" + std::to_string(line.line));
    const std::string label =
        "line " + std::to_string(line.line) + "\\n" + relationTypeLegend(line.type) + (line.dup ? "\\nDUP" : "");
    // The label's \n stay line breaks for graphviz; nothing else in it is
    // taken from a file.
    dot += "  " + node + " [shape=ellipse style=filled fillcolor=\"#fff4ce\" color=\"#8a6d00\" fontsize=10 label=\"" +
           label + "\"]\n";
    for (const std::string& s : line.sources) dot += "  " + quoted("file:" + s) + " -> " + node + "\n";
    dot += "  " + node + " -> " + quoted("file:" + line.target) + " [penwidth=1.6 color=\"#1f4e79\"]\n";
  }
  return dot + "}\n";
}

// One graphviz context for the program's life: its text-size plugin keeps
// the font name of the last label it measured, which belongs to that
// label's context, so after a context is freed the next one's first label
// read freed memory (every report of two relation chains did).
GVC_t* graphvizContext() {
  static GVC_t* const kContext = gvContext();
  return kContext;
}

}  // namespace

std::string relationTypeLegend(int type) {
  // Types count from 1 and the legend array from 0, so type 1 reads element 0. A number out of
  // range, such as 0, gives "type 0" and never indexes the array.
  if (type < 1 || type > kRelationTypes) return "type " + std::to_string(type);
  return trim(kRelationTypeLegend[type - 1]);
}

std::string relationDiagramSvg(const ReportRelations& relations) {
  const std::string dot = dotText(relations);
  GVC_t* const gvc = graphvizContext();
  if (!gvc) throw std::runtime_error("graphviz: no context");
  std::unique_ptr<Agraph_t, int (*)(Agraph_t*)> graph(agmemread(dot.c_str()), agclose);
  if (!graph) throw std::runtime_error("graphviz: the relation graph does not parse");
  if (gvLayout(gvc, graph.get(), "dot") != 0) throw std::runtime_error("graphviz: no layout");
  char* data = nullptr;
  unsigned int length = 0;
  const int rendered = gvRenderData(gvc, graph.get(), "svg", &data, &length);
  std::string svg = rendered == 0 && data ? std::string(data, length) : std::string();
  gvFreeRenderData(data);
  gvFreeLayout(gvc, graph.get());
  if (svg.empty()) throw std::runtime_error("graphviz: no SVG");
  // Inside a page the XML prologue and the doctype have no place.
  const size_t start = svg.find("<svg");
  return start == std::string::npos ? svg : svg.substr(start);
}

}  // namespace varnok
