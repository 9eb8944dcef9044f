#include "report/spec_results.hpp"

#include "platform/cp437.hpp"
#include "program/application_check.hpp"
#include "program/batch_check.hpp"

namespace varnok {

void MessageCapture::hear(const std::string& text) {
  // The rows above the prompt row are the frame and the design, not what
  // the check said.
  int row = 1;
  for (size_t p = 0, e; p < text.size(); p = e + 1, ++row) {
    e = text.find('\n', p);
    if (e == std::string::npos) e = text.size();
    const std::string line = trim(text.substr(p, e - p));
    if (row >= promptRow_ && !line.empty()) shown_ += (shown_.empty() ? "" : " / ") + line;
  }
}

Text MessageCapture::take() {
  Text t = utf8ToCp437(shown_).value_or(shown_);
  shown_.clear();
  return t;
}

std::map<int, Text> checkFieldSpecsFor(Program& program, ApplicationCheck& check, MessageCapture& capture) {
  std::map<int, Text> failed;
  capture.take();
  checkAllFieldSpecs(program, [&](int field) {
    failed[field] = capture.take();
    check.addScreenFinding(field, failed[field]);
  });
  check.checkLookups();
  return failed;
}

}  // namespace varnok
