/*
 * Sends synthetic key presses through the window's key routing and checks which consumer took each
 * one and what state it left behind. The fixture opens a folder with a text file and a PDF and
 * shows the preview panel; each test then points the cursor at one file. Preview text and page
 * count are written straight into the UI state, so the one-byte files on disk supply neither. That
 * seeding has to come before the keys that depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "fs/locations/path_hash.h"
#include "preview/requests/preview_keys.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

// The text stays unset when none is given, so keys such as Escape or F3 carry only their physical
// code.
platform::KeyInput field_key(KeyCode code, std::string text = {}) {
  platform::KeyInput k;
  k.physical_key = platform::PhysicalKey::of(code);
  if (!text.empty()) k.text = std::move(text);
  return k;
}

// The fields typed on a preview: the find bar over a text in the panel,
// and the go-to-page field of a 12-page document.
class PreviewFieldKeys : public quorin::testing::HostedWindowTest {
 protected:
  PreviewFieldKeys() {
    dir.write("a/notes.txt", "x");
    dir.write("a/book.pdf", "x");
    open_window(at("a"));
    tab().preview_hidden = false;
  }
  // Modifiers live in the window's keyboard state, not in the key input. Each press overwrites
  // them, so a plain press after Ctrl+F runs with none held.
  KeyConsumer press(const platform::KeyInput& k, std::uint32_t modifiers = 0) {
    ui.keyboard.modifiers = modifiers;
    return handle_window_key(window(), k);
  }
  // Every character goes out under the same physical key; the fields take what they enter from the
  // text. It sends one byte per press, so pass ASCII only.
  void type(std::string_view text) {
    for (const char c : text) press(field_key(KeyCode::KeyA, std::string(1, c)));
  }
  void show(const std::string& name) {
    tab().cursor = at("a/" + name);
    ASSERT_EQ(shown_preview_item(ui, tab()), at("a/" + name));
  }
};

TEST_F(PreviewFieldKeys, FindBarOpensOnTheTextTypesStepsBothWaysAndCloses) {
  show("notes.txt");
  preview::TextPreview text;
  text.lines = {"apple pie", "pear", "apple tart", "crab apple"};
  ui.preview.text_cache.emplace(preview::main_preview_key(at("a/notes.txt")), text);
  // The consumer is FocusFilter even when the find bar opens, so only the bar's presence tells the
  // two outcomes apart.
  EXPECT_EQ(press(field_key(KeyCode::KeyF), platform::kModControl), KeyConsumer::FocusFilter);
  ASSERT_TRUE(ui.find_bar.has_value());
  EXPECT_TRUE(ui.find_bar->focused);
  EXPECT_FALSE(filter_focus_pane(ui).has_value());
  type("apple");
  EXPECT_EQ(ui.find_bar->query.text, "apple");
  ASSERT_EQ(ui.find_bar->results.text_matches.size(), 3U);
  EXPECT_EQ(ui.find_bar->results.current, 0U);
  EXPECT_EQ(press(field_key(KeyCode::F3), platform::kModShift), KeyConsumer::FindBar);
  EXPECT_EQ(ui.find_bar->results.current, 2U);  // back from the first: the last
  press(field_key(KeyCode::Enter));
  EXPECT_EQ(ui.find_bar->results.current, 0U);  // on from the last: the first
  press(field_key(KeyCode::F3));
  EXPECT_EQ(ui.find_bar->results.current, 1U);
  EXPECT_EQ(press(field_key(KeyCode::Escape)), KeyConsumer::FindBar);
  EXPECT_FALSE(ui.find_bar.has_value());
}

TEST_F(PreviewFieldKeys, FindKeyOnAFileWithoutTextGivesThePaneFilterTheKeyboard) {
  show("book.pdf");
  EXPECT_EQ(press(field_key(KeyCode::KeyF), platform::kModControl), KeyConsumer::FocusFilter);
  EXPECT_FALSE(ui.find_bar.has_value());
}

TEST_F(PreviewFieldKeys, PageFieldGoesToThePageTypedWithinTheDocument) {
  show("book.pdf");
  const std::string pdf = at("a/book.pdf");
  ui.preview.page_counts[fs::path_hash(pdf)] = preview::PageCount{.path = pdf, .count = 12};
  struct Case {
    std::string typed;
    std::uint16_t page;  // the current page after Enter, from page 3
  };
  // Typed pages count from 1 and current_page from 0: "12" gives 11, and "9999" is clamped to that
  // same last page. Zero, letters and an empty field leave page 3 in place.
  const Case cases[] = {{"12", 11}, {"9999", 11}, {"1", 0}, {"0", 3}, {"abc", 3}, {"", 3}};
  for (const Case& c : cases) {
    // Both are set again for each case, because Enter closes the field and may have moved the
    // page.
    tab().current_page = 3;
    ui.page_jump = PageJumpInput{.field = text::new_text_field(fonts), .pane_id = pane().id};
    type(c.typed);
    EXPECT_EQ(press(field_key(KeyCode::Enter)), KeyConsumer::PageJump);
    EXPECT_FALSE(ui.page_jump.has_value()) << c.typed;
    EXPECT_EQ(tab().current_page, c.page) << c.typed;
  }
}

}  // namespace
}  // namespace quorin::ui
