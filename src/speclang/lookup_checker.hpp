// Lookup statements: LOOKUP key IN FILE name [COPY f1, f2, ...], recorded in
// the lookup tables of the block and checked against SCREEN.ADM and the
// master's control file (messages 18 and 19).
#pragma once
#include "platform/tables.hpp"
#include "platform/text.hpp"
#include "speclang/spec_messages.hpp"
#include "speclang/spec_state.hpp"

namespace varnok {

class Varnok;

class LookupChecker {
 public:
  LookupChecker(Varnok& v, SpecState& s, SpecMessages& m) : v_(v), s_(s), m_(m) {}
  void checkLookup();             // field s.CheckedField
  void resolveLookupFile(int k);

  // The control file name of each lookup slot, kept between checks.
  List<Text> LookupControlName{"LookupControlName", 10};

 private:
  Varnok& v_;
  SpecState& s_;
  SpecMessages& m_;

  // Most lookup slots and copy fields the tables can hold for this block.
  int slotLimit() const;
  int copyLimit() const;
  void showSyntaxError();                  // message 18 with its example line
  void showLookupNotFound(int k);          // message 19 for the key and master file
  void showCopyNotFound(const Text& name); // message 19 for a copy field
  // Set when the master-file part rejected the lookup: the check ends there.
  bool lookupRejected_ = false;
};

}  // namespace varnok
