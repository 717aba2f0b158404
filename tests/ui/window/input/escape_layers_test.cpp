// Escape in the layers with a search field: the first empties the search,
// the next one closes the layer or gives the keyboard back.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_keys.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

// Sends Escape through the window's key routing instead of to a layer directly, so the test also
// covers which layer gets the key.
class EscapeLayersTest : public quorin::testing::HostedWindowTest {
 protected:
  EscapeLayersTest() { open_window(dir.path().string()); }
  void escape() { handle_window_key(window(), quorin::testing::press(KeyCode::Escape)); }
};

TEST_F(EscapeLayersTest, SearchFirstThenTheLayer) {
  struct Case {
    const char* layer;
    std::function<void(UiState&)> open;
    std::function<std::string(const UiState&)> search;
    std::function<bool(const UiState&)> still_there;
  };
  // still_there means open for the pop-up but focused for the sidebar, which loses only the
  // keyboard.
  const std::vector<Case> cases = {
      {"bookmarks pop-up",
       [](UiState& ui) {
         ui.bookmarks_popup.open = true;
         ui.bookmarks_popup.search.text = "ab";
       },
       [](const UiState& ui) { return ui.bookmarks_popup.search.text; },
       [](const UiState& ui) { return ui.bookmarks_popup.open; }},
      {"sidebar search",
       [](UiState& ui) {
         ui.sidebar->filter.focused = true;
         ui.sidebar->filter.field.text = "ab";
         // The field's text and the query are separate values, so both are set, as if "ab" had
         // been typed.
         ui.sidebar->filter.query = "ab";
       },
       [](const UiState& ui) { return ui.sidebar->filter.field.text; },
       [](const UiState& ui) { return ui.sidebar->filter.focused; }},
  };
  // The cases share one window. Each ends with its layer gone, so it cannot take the next one's
  // Escape.
  for (const Case& c : cases) {
    c.open(ui);
    escape();
    EXPECT_EQ(c.search(ui), "") << c.layer;
    EXPECT_TRUE(c.still_there(ui)) << c.layer;
    // The search is empty by now, so this press reaches the layer itself.
    escape();
    EXPECT_FALSE(c.still_there(ui)) << c.layer;
  }
}

}  // namespace
}  // namespace quorin::ui
