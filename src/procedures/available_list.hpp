// The available list: the views and screens of the application, each with
// the selection table built for it (from FORM.ADM) or none, gathered once
// when the procedure designer starts, and the five-row panel that shows it
// at the top of the designer's screen.
#pragma once
#include "frame/dialog.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;

// The first row the panel shows after PgUp or PgDn (`key` PageUp or
// PageDown), with wrap-around at both ends.
int scrolledPanelTop(int panelTop, int count, EntryEnd key);

class AvailableList {
 public:
  static constexpr int kMaxRows = 100;
  static constexpr int kPanelRows = 5;
  explicit AvailableList(Varnok& v) : v_(v) {}

  void buildAvailableList();
  void showAvailablePanel();
  void scrollAvailablePanel(EntryEnd key);

  List<Text> AvailableViews{"AvailableViews", kMaxRows};
  List<Text> AvailableTables{"AvailableTables", kMaxRows};
  int AvailableCount = 0;
  int PanelTop = 1;

 private:
  bool full() const { return AvailableCount >= kMaxRows; }
  void append(const Text& view, const Text& table);
  Varnok& v_;
};

}  // namespace varnok
