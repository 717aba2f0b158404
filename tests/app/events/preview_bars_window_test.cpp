// GoogleTest and the stores' headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "store/session/session_file.h"

#include "support/archive_maker.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;

// A window of two panes side by side, each a preview tab pinned to a file:
// the text on the left, the workbook on the right.
std::string two_previews_session(const std::string& text, const std::string& book) {
  const auto pinned = [](const std::string& file) {
    store::TabSnapshot preview;
    preview.location = fs::preview_location();
    preview.history = {preview.location};
    preview.follow = store::FollowPin{file};
    return preview;
  };
  store::Session session;
  session.windows.emplace_back();
  session.windows.front().snapshot.root = store::SnapshotNode{store::SnapshotSplit(
      store::SnapshotNode{store::SnapshotLeaf{.tabs = {pinned(text)}, .columns = {}, .active = 0}},
      store::SnapshotNode{store::SnapshotLeaf{.tabs = {pinned(book)}, .columns = {}, .active = 0}}, 0.5F,
      store::SplitDirection::Horizontal)};
  return store::format_session(session, fs::kSnapshotCodec);
}

// Lines far wider than a pane, numbered at their end.
std::string wide_lines() {
  std::string text;
  for (int i = 0; i < 8; ++i) {
    for (int word = 0; word < 40; ++word) text += "sideways" + std::to_string(word) + " ";
    text += std::to_string(i) + "\n";
  }
  return text;
}

// A one-sheet workbook whose first cell holds `cell`.
bool write_book(const std::filesystem::path& file, const std::string& cell) {
  using quorin::testing::made_file;
  return quorin::testing::make_archive(
      file, quorin::testing::MadeFormat::zip,
      {made_file("xl/workbook.xml",
                 R"(<?xml version="1.0"?><workbook xmlns:r="urn:r"><sheets>)"
                 R"(<sheet name="One" sheetId="1" r:id="rId1"/></sheets></workbook>)"),
       made_file("xl/_rels/workbook.xml.rels",
                 R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"),
       made_file("xl/worksheets/sheet1.xml",
                 R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>)" + cell +
                     R"(</t></is></c><c r="B1"><v>2</v></c></row></sheetData></worksheet>)")});
}

std::optional<std::string> copied_text() {
  const auto read =
      quorin::testing::run_program("/usr/bin/timeout", {"5", "/usr/bin/xclip", "-selection", "clipboard", "-o"});
  if (read.status != 0) return std::nullopt;
  return read.out;
}

std::vector<std::string> drag(int x0, int y0, int x1, int y1) {
  return {"mousemove", "--window", "%W", std::to_string(x0), std::to_string(y0), "mousedown", "1",
          "mousemove", "--window", "%W", std::to_string((x0 + x1) / 2), std::to_string((y0 + y1) / 2),
          "sleep", "0.2", "mousemove", "--window", "%W", std::to_string(x1), std::to_string(y1),
          "sleep", "0.2", "mouseup", "1"};
}

}  // namespace
}  // namespace quorin::app
