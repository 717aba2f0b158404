#pragma once

#include <memory>
#include <utility>

#include "fs/tabs/file_tab.h"
#include "text/editing/text_field.h"
#include "ui/views/terminal/terminal_session.h"

namespace quorin::ui {

// One tab of a pane as the window holds it: the folder model it shows and
// the screen state of its view. Operations of the folder model take the
// model part; the window's own take the whole tab.
struct Tab : fs::FileTab {
  Tab() = default;
  // A tab built by the folder model, with its view at rest.
  Tab(fs::FileTab model) : fs::FileTab(std::move(model)) {}  // NOLINT(google-explicit-constructor)

  // The terminal of a terminal tab.
  std::unique_ptr<TerminalSession> terminal;

  // The filter bar's field, as typed; the filter in force is the model's.
  text::TextField filter_field;
};

// A tab with neither sub-view that is not a sidebar section.
bool is_plain_folder_tab(const Tab& tab);

}  // namespace quorin::ui
