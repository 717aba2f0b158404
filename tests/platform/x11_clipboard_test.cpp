// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/transfer/x11_selection_owner.h"
#include "platform/transfer/x11_selection_reader.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

using namespace std::chrono_literals;
using quorin::testing::run_program;

// Both are needed: a display to connect to, and an executable xclip to play the other program.
bool have_display_and_xclip() {
  return std::getenv("DISPLAY") != nullptr && run_program("/usr/bin/test", {"-x", "/usr/bin/xclip"}).status == 0;
}

// Reads the clipboard through a separate process. The timeout command ends xclip after 10 seconds,
// so an owner that stops answering fails the test instead of hanging it.
quorin::testing::ProgramResult xclip_out(const std::string& target) {
  return run_program("/usr/bin/timeout", {"10", "/usr/bin/xclip", "-o", "-selection", "clipboard", "-t", target});
}

// More than one property holds: the owner hands it out in INCR steps.
std::string large_list() {
  std::string out;
  // The numbers make each line different, so a step that is lost, repeated or out of order shows
  // up when the whole text is compared.
  for (int i = 0; out.size() < 300'000; ++i) out += "file:///folder/item-" + std::to_string(i) + "\r\n";
  return out;
}

TEST(X11Clipboard, OtherProgramsReadWhatWeOffer) {
  if (!have_display_and_xclip()) GTEST_SKIP() << "no display or xclip";
  auto owner = X11SelectionOwner::start();
  ASSERT_NE(owner, nullptr);
  const std::string big = large_list();
  ASSERT_TRUE(owner->offer(SelectionOffer{.targets = {{"text/uri-list", "file:///a\r\n"},
                                                      {"x-special/gnome-copied-files", "cut\nfile:///a"},
                                                      {"UTF8_STRING", big}}},
                           5s));
  EXPECT_EQ(xclip_out("text/uri-list").out, "file:///a\r\n");
  EXPECT_EQ(xclip_out("x-special/gnome-copied-files").out, "cut\nfile:///a");
  EXPECT_EQ(xclip_out("UTF8_STRING").out, big);
  // TARGETS is not among the offered entries, yet it must be answered and must list itself beside
  // them.
  const std::string targets = xclip_out("TARGETS").out;
  for (const char* t : {"TARGETS", "text/uri-list", "x-special/gnome-copied-files", "UTF8_STRING"}) {
    EXPECT_NE(targets.find(t), std::string::npos) << t << " in " << targets;
  }
  EXPECT_TRUE(xclip_out("image/png").out.empty()) << "a target we do not offer";
  // Our own reads go through the same server and get the same bytes.
  EXPECT_EQ(read_clipboard_target({"text/uri-list"}, 5s),
            (std::pair<std::string, std::string>{"text/uri-list", "file:///a\r\n"}));
  ASSERT_TRUE(owner->current().has_value());

  // Another program takes the clipboard: the offer is no longer ours.
  quorin::testing::TempDir dir;
  const auto file = dir.write("text", "theirs");
  // Started without a wrapper, so that ending it ends xclip itself.
  auto xclip =
      quorin::testing::start_program("/usr/bin/xclip", {"-quiet", "-i", "-selection", "clipboard", file.string()});
  // xclip takes the selection some time after it starts, so the loss is polled for: 500 rounds of
  // 10 ms, about 5 seconds at most.
  for (int i = 0; i < 500 && owner->current(); ++i) std::this_thread::sleep_for(10ms);  // bounded: another process
  // With -quiet xclip stays in the foreground, so the process started above is the one holding the
  // selection. It is ended before the check, so a failed check leaves no process behind.
  quorin::testing::kill_program(xclip);
  EXPECT_FALSE(owner->current().has_value());
}

TEST(X11Clipboard, ReaderFallsBackToTheCopiedFilesFormAndTakesLargeAnswers) {
  if (!have_display_and_xclip()) GTEST_SKIP() << "no display or xclip";
  auto owner = X11SelectionOwner::start();
  ASSERT_NE(owner, nullptr);
  const std::string big = "copy\n" + large_list();
  ASSERT_TRUE(owner->offer(SelectionOffer{.targets = {{"x-special/gnome-copied-files", big}}}, 5s));
  // The wanted targets are given in order of preference. Only the second is on offer, and the
  // first half of the answer tells which one was used.
  const auto got = read_clipboard_target({"text/uri-list", "x-special/gnome-copied-files"}, 5s);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->first, "x-special/gnome-copied-files");
  EXPECT_EQ(got->second, big);
}

TEST(X11Clipboard, AnOwnerThatNeverAnswersDoesNotBlockTheReader) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  Display* dead = XOpenDisplay(nullptr);
  ASSERT_NE(dead, nullptr);
  // This window is never mapped; it exists because a selection must be owned by a window.
  const Window w = XCreateSimpleWindow(dead, DefaultRootWindow(dead), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(dead, XInternAtom(dead, "CLIPBOARD", False), w, CurrentTime);
  // Xlib buffers requests. Without this round trip the ownership might not have reached the server
  // when the reader asks over its own connection, and the read could fail merely for want of an
  // owner.
  XSync(dead, False);  // owns it, and never reads its requests
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(read_clipboard_target({"text/uri-list"}, 300ms).has_value());
  // The reader gives up after 300 ms; the wider bound leaves room for a slow machine and still
  // catches a wait without end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  XCloseDisplay(dead);
}

}  // namespace
}  // namespace quorin::platform
