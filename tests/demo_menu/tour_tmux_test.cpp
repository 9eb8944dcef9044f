// `make run` in a real terminal (tmux at 80 x 25 on a private server): the
// demo menu, the attribute editor and back, the relations designer and
// back, and the end, with the terminal's modes as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/files.hpp"

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

class TourInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    char templ[] = "/tmp/varnok-tour-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir = templ;
    server = "varnok-tour-" + std::to_string(::getpid());
  }
  void TearDown() override {
    if (!server.empty()) tmux("kill-server");
    if (!dir.empty()) fs::remove_all(dir);
  }
  std::string tmux(const std::string& args) {
    return output("tmux -u -L " + server + " -f /dev/null " + args + " 2>/dev/null");
  }
  // Waits until the pane shows the text; the pane as last seen.
  std::string waitFor(const std::string& text, std::chrono::seconds patience = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string seen;
    while (std::chrono::steady_clock::now() < deadline) {
      seen = tmux("capture-pane -p -t t");
      if (seen.find(text) != std::string::npos) return seen;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the pane never showed \"" << text << "\"; it shows:\n" << seen;
    return seen;
  }
  void send(const std::string& key) { tmux("send-keys -t t " + key); }

  fs::path dir;
  std::string server;
};

TEST_F(TourInTmux, MakeRunGoesThroughTheMenuToTwoDesignersAndEnds) {
  const std::string script = "cd " + quoted(VARNOK_SOURCE_DIR) +
                             " && s=$(stty -g) && make -s run BUILD=" + quoted(VARNOK_BINARY_DIR) +
                             " JOBS=2; r=$?; [ \"$(stty -g)\" = \"$s\" ] && t=same || " +
                             "t=changed; echo TOUR-EXIT-$r-TTY-$t; exec sleep 120";
  tmux("new-session -d -s t -x 80 -y 25 env LANG=C.UTF-8 LC_ALL=C.UTF-8 XDG_DATA_HOME=" + quoted(dir.string()) +
       " sh -c " + quoted(script));
  waitFor("CHOICE (1-4, E TO END)", std::chrono::seconds(120));
  EXPECT_NE(waitFor("NONE YET").find("not part of"), std::string::npos);

  send("1");
  waitFor("FIELD NO: 1");
  send("End");
  std::string menu = waitFor("COMPLETION CODE: \"4\" FINISHED");
  EXPECT_NE(menu.find("EDIT THE SCREEN'S ATTRIBUTES)"), std::string::npos) << menu;

  send("2");
  waitFor("LIST OF FILES IN THIS APPLICATION");
  send("End");
  menu = waitFor("DESIGN FUNCTION: 6");
  EXPECT_NE(menu.find("FILES WRITTEN:   NONE"), std::string::npos) << "an unchanged grid is not saved:\n" << menu;

  send("E");
  const std::string end = waitFor("TOUR-EXIT-");
  EXPECT_NE(end.find("TOUR-EXIT-0-TTY-same"), std::string::npos) << end;
  // The runs worked on the working copy, never on the shipped demo.
  const fs::path work = dir / "varnok" / "demo";
  EXPECT_NE(varnok::readHostFile(work / "ORDERS.json").find("\"DesignStatus\": \"4\""), std::string::npos);
  EXPECT_NE(varnok::readHostFile(work / "RELATIONS.json").find("\"DesignFunction\": 6"), std::string::npos);
  EXPECT_TRUE(fs::exists(work / "GEN" / "SALES" / "QUINTEL"));
}

}  // namespace
