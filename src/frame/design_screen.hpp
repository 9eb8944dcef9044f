// The screen being designed, drawn as the application will show it, and the
// single place where a field's colour attributes become screen colours.
#pragma once

namespace varnok {

class Varnok;

class DesignScreen {
 public:
  explicit DesignScreen(Varnok& v) : v_(v) {}
  void setFieldColor(int f);
  void showDesignScreen();

 private:
  Varnok& v_;
};

}  // namespace varnok
