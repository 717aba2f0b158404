// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/language.h"
#include "net/update_manifest.h"
#include "support/https_test_server.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/wait_until.h"
#include "text/font_context.h"
#include "ui/overlays/toasts/toast_area.h"
#include "ui/overlays/toasts/toast_layout.h"
#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;

// The logical size of a window at scale 1 (the test display's 96 dpi).
using quorin::testing::window_size;

// One toast with one button in a window of that size, laid out as the
// window lays it out (to paint and hit-test it).
struct LaidOutToast {
  ui::ToastList list;
  ui::ToastArea area;
};
std::optional<LaidOutToast> lay_out_toast(int width, int height, const std::string& message, bool button = true) {
  auto fonts = text::FontContext::create();
  if (!fonts) return std::nullopt;
  LaidOutToast out{.list = {},
                   .area = ui::toast_area(ui::TransferPill{}, static_cast<float>(width), static_cast<float>(height))};
  if (button) {
    ui::push_toast(out.list, ui::ToastKind::Neutral, message, ui::ToastButton{16, "Download"});
  } else {
    ui::push_toast(out.list, ui::ToastKind::Error, message);
  }
  ui::shape_toasts(out.list, *fonts);
  return out;
}

// Where the announcement's "Download" sits.
std::optional<std::pair<int, int>> download_button_centre(int width, int height) {
  const auto toast = lay_out_toast(width, height, "New version v0.25.0 available");
  if (!toast) return std::nullopt;
  const auto [b0, b1] = ui::toast_button_rects(toast->list, 0, toast->area.width, toast->area.height);
  if (!b1) return std::nullopt;
  return std::pair{static_cast<int>(b1->x + b1->width / 2), static_cast<int>(b1->y + b1->height / 2)};
}

// Where the toast of a window of that size with `message` (and the one
// button, unless not) lies, as the window lays it out.
std::optional<ui::Rect> toast_rect_for(int width, int height, const std::string& message, bool button = true) {
  const auto toast = lay_out_toast(width, height, message, button);
  if (!toast) return std::nullopt;
  return ui::toast_rect(toast->list, 0, toast->area.width, toast->area.height);
}

// The program started on an empty folder with `manifest` served as the
// update endpoint's manifest (a loopback HTTPS server) and `bin` first on
// PATH (alone on it without `system_path`).
quorin::testing::RunningProgram start_with_manifest(quorin::testing::HttpsTestServer& server, const TempDir& home,
                                                     const std::string& manifest, bool system_path = true) {
  server.serve("/quorin/latest.json", quorin::testing::ServedFile(manifest));
  home.mkdir("files");
  home.mkdir("bin");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nlanguage = en\nagreement_accepted = 3\ntelemetry = off\n"
                                      "update_endpoint = " + server.url("") + "\n");
  std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  env.push_back("SSL_CERT_FILE=" + server.ca_file().string());
  env.push_back("PATH=" + (home.path() / "bin").string() + (system_path ? ":" + std::string(std::getenv("PATH")) : ""));
  env.push_back("LANG=en_US.UTF-8");
  return quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()}, home.path().string(), env);
}

// A newer version in the manifest of the update endpoint (a loopback HTTPS
// server) is announced at start-up with "Download", and a click on it hands
// the manifest's address to the desktop's opener (a stub first on PATH).
TEST(UpdateNoticeWindow, ANewerManifestIsAnnouncedAndDownloadOpensItsAddress) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  quorin::testing::HttpsTestServer server;
  TempDir home;
  const auto opened = home.path() / "opened.txt";
  const auto stub = home.path() / "bin" / "xdg-open";
  home.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + opened.string() + ".part'\nmv '" +
                                 opened.string() + ".part' '" + opened.string() + "'\n");
  ::chmod(stub.c_str(), 0755);
  auto running = start_with_manifest(
      server, home,
      R"({"version":"0.25.0","platforms":[{"asset":"quorin-linux-x86_64.tar.zst",)"
      R"("url":"https://downloads.example/quorin-0.25.0-linux-x86_64.tar.zst"}]})");
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty());
  const auto size = window_size(window);
  ASSERT_TRUE(size);
  const auto button = download_button_centre(size->first, size->second);
  ASSERT_TRUE(button);
  // The check runs beside the start: its toast shows once the manifest came.
  quorin::testing::within(std::chrono::seconds(10), [&] { return server.request_count() > 0; });
  EXPECT_GE(server.request_count(), 1u);
  // The click goes again until the toast that takes it is there.
  for (int attempt = 0; attempt < 20 && !std::filesystem::exists(opened); ++attempt) {
    quorin::testing::on_window(window, {"mousemove", "--window", "%W", std::to_string(button->first),
                                std::to_string(button->second), "click", "1"});
    quorin::testing::within(std::chrono::milliseconds(500), [&] { return std::filesystem::exists(opened); });
  }
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  ASSERT_TRUE(std::filesystem::exists(opened)) << result.err;
  EXPECT_EQ(quorin::testing::read_file(opened), "https://downloads.example/quorin-0.25.0-linux-x86_64.tar.zst\n");
}

// A manifest that writes its version "v0.25.0" is announced as
// "New version v0.25.0 available": the toast's left edge lies where that
// text puts it, not a letter further out as "vv0.25.0" would.
TEST(UpdateNoticeWindow, AVersionWrittenWithItsVIsShownWithOne) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  quorin::testing::HttpsTestServer server;
  TempDir home;
  auto running = start_with_manifest(server, home, R"({"version":"v0.25.0"})");
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty());
  const auto size = quorin::testing::window_size(window);
  ASSERT_TRUE(size);
  const auto one = toast_rect_for(size->first, size->second, "New version v0.25.0 available");
  const auto two = toast_rect_for(size->first, size->second, "New version vv0.25.0 available");
  ASSERT_TRUE(one && two);
  ASSERT_LE(two->x + 3, one->x) << "the doubled letter moves the edge out";
  const int y = static_cast<int>(one->y + one->height / 2);
  const int edge = static_cast<int>(one->x);
  quorin::testing::WindowPicture picture(window);
  EXPECT_TRUE(quorin::testing::eventually(
      [&] { return !quorin::testing::all_one_colour(picture.row(y, edge - 30, edge + 12)); }, std::chrono::seconds(15)))
      << "the announcement shows";
  EXPECT_TRUE(quorin::testing::all_one_colour(picture.row(y, edge - 30, edge - 2))) << "and starts at its edge";
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

// With no desktop opener installed, "Download" says so as every opener of
// the window does (an error toast), where it used to pass in silence.
TEST(UpdateNoticeWindow, DownloadWithoutAnOpenerSaysSo) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  quorin::testing::HttpsTestServer server;
  TempDir home;
  auto running = start_with_manifest(
      server, home,
      R"({"version":"0.25.0","platforms":[{"asset":"quorin-linux-x86_64.tar.zst",)"
      R"("url":"https://downloads.example/quorin-0.25.0-linux-x86_64.tar.zst"}]})",
      false);
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty());
  const auto size = quorin::testing::window_size(window);
  ASSERT_TRUE(size);
  const auto button = download_button_centre(size->first, size->second);
  const auto notice = toast_rect_for(size->first, size->second, "New version v0.25.0 available");
  const auto told =
      toast_rect_for(size->first, size->second, "Can't open files: xdg-open is missing or could not start", false);
  ASSERT_TRUE(button && notice && told);
  ASSERT_LE(told->x + 20, notice->x) << "the error toast is the wider one";
  quorin::testing::WindowPicture picture(window);
  // A row through the toasts' middle: from left of the announcement into
  // it, and the stretch only the wider error toast covers.
  const int y = static_cast<int>(notice->y + notice->height / 2);
  const int x = static_cast<int>(notice->x);
  ASSERT_TRUE(quorin::testing::eventually(
      [&] { return !quorin::testing::all_one_colour(picture.row(y, x - 30, x + 12)); }, std::chrono::seconds(15)))
      << "the announcement shows";
  const auto error_stretch = [&] { return picture.row(y, static_cast<int>(told->x) + 2, x - 4); };
  const std::vector<unsigned long> without_error = error_stretch();
  quorin::testing::on_window(window, {"mousemove", "--window", "%W", std::to_string(button->first),
                                      std::to_string(button->second), "click", "1"});
  EXPECT_TRUE(quorin::testing::eventually([&] { return error_stretch() != without_error; }, std::chrono::seconds(10)))
      << "the missing opener is told";
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

// A manifest whose version runs to 3,000 characters is announced on one
// line, and Escape closes the toast.
TEST(UpdateNoticeWindow, AHugeVersionFitsOneLineAndEscapeClosesItsToast) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  quorin::testing::HttpsTestServer server;
  TempDir home;
  const std::string version = "0.25." + std::string(3000, '7');
  auto running = start_with_manifest(server, home, R"({"version":")" + version + R"("})");
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty());
  const auto size = window_size(window);
  ASSERT_TRUE(size);
  // Where the one-line toast lies, by the layout the window paints with: a
  // row through its middle runs from the panes into the toast.
  const std::string cut = version.substr(0, net::kMaxUpdateVersionChars);
  const auto toast = lay_out_toast(size->first, size->second, "New version v" + cut + " available");
  ASSERT_TRUE(toast);
  const ui::Rect rect = ui::toast_rect(toast->list, 0, toast->area.width, toast->area.height);
  const int y = static_cast<int>(rect.y + rect.height / 2);
  const int x = static_cast<int>(rect.x);
  quorin::testing::WindowPicture picture(window);
  const auto shows_toast = [&] { return !quorin::testing::all_one_colour(picture.row(y, x - 40, x + 12)); };
  EXPECT_TRUE(quorin::testing::eventually(shows_toast, std::chrono::seconds(15)));
  // Nothing of it above its one line: the empty folder shows there.
  EXPECT_TRUE(quorin::testing::all_one_colour(
      picture.row(static_cast<int>(rect.y) - 8, quorin::testing::kSidebarRoom + 20, size->first - 20)));
  quorin::testing::on_window(window, {"windowfocus", "--sync", "%W", "key", "Escape"});
  EXPECT_TRUE(quorin::testing::eventually([&] { return !shows_toast(); }, std::chrono::seconds(5)));
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
