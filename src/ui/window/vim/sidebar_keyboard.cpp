/*
 * Connects the shared focus operations to the window's own sidebar. The functions that move the
 * focus build a short-lived WindowSidebarFocus around ui.sidebar, which works on that sidebar
 * directly, so nothing has to be copied back. The window size is carried along for scrolling the
 * focused entry into view.
 */
#include "ui/window/vim/sidebar_keyboard.h"

#include "ui/chrome/sidebar/sidebar_focus_order.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/vim/sidebar_focus_vim.h"

namespace quorin::ui {
namespace {

// The focus operations on the window's own sidebar.
class WindowSidebarFocus final : public SidebarFocusTarget {
 public:
  // Keeps a reference, so the sidebar must outlive this object.
  WindowSidebarFocus(Sidebar& s, float window_width, float window_height)
      : s_(s), width_(window_width), height_(window_height) {}

  SidebarFocusState& focus_state() override { return s_.focus; }
  std::vector<SidebarFocusEntry> focus_order() override { return ui::focus_order(s_); }
  std::optional<std::size_t> focus_position() override { return ui::focus_position(s_); }
  // The order is built again here, so the index must come from the sidebar as it is now; a change
  // to its entries in between could make it point to another one.
  void focus_entry_at(std::size_t index) override {
    ui::focus_entry_at(s_, ui::focus_order(s_), index);
    reveal_focused_entry(s_, current_sidebar_metrics(), width_, height_);
  }
  std::optional<SectionRows> section_rows(std::size_t section_index) override {
    if (section_index >= s_.sections.size()) return std::nullopt;
    const SidebarSection& sec = s_.sections[section_index];
    return SectionRows{.kind = static_cast<std::uint8_t>(sec.kind), .rows = sec.rows.size()};
  }

 private:
  Sidebar& s_;
  float width_;
  float height_;
};

}  // namespace

bool focus_sidebar_keyboard(UiState& ui, const TabContext& ctx, float window_width, float window_height) {
  WindowSidebarFocus sidebar(*ui.sidebar, window_width, window_height);
  return enter_sidebar_focus(ui, sidebar, ctx);
}

void leave_sidebar_keyboard(UiState& ui, bool collapse) {
  // clear_vim_pending touches only the focus state and never scrolls, so the zero sizes have no
  // effect.
  WindowSidebarFocus sidebar(*ui.sidebar, 0, 0);
  clear_vim_pending(ui, sidebar, collapse);
}

void focus_last_sidebar_row(UiState& ui, std::size_t section_index, float window_width, float window_height) {
  WindowSidebarFocus sidebar(*ui.sidebar, window_width, window_height);
  focus_last_section_row(sidebar, section_index);
  reveal_focused_entry(*ui.sidebar, current_sidebar_metrics(), window_width, window_height);
}

// An open sidebar without a focused entry does not count.
bool sidebar_has_keyboard(const UiState& ui) { return ui.sidebar->focus.focus.has_value(); }

}  // namespace quorin::ui
