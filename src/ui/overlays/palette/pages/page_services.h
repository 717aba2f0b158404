#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "text/font_context.h"
#include "ui/overlays/palette/pages/settings_page_id.h"
#include "ui/overlays/picker/folder_picker_purpose.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/details/window_column_sets.h"

namespace quorin::ui {

struct PaletteState;

// What a settings page needs of the window it is shown in. The window fills
// it for the length of one input or frame step; a page keeps none of it.
class PageServices {
 public:
  virtual text::FontContext& fonts() = 0;
  // The window's palette, which holds the open page.
  virtual PaletteState& palette() = 0;
  virtual ToastList& toasts() = 0;
  // The detail columns the window shows and the panes that follow them.
  virtual WindowColumnSets column_sets() = 0;
  // Opens another page in place of the open one.
  virtual void open_page(SettingsPage page) = 0;
  // Opens the folder picker for `purpose` on `start` (This PC when none).
  virtual void pick_folder(FolderPickerPurpose purpose, std::optional<std::string> start) = 0;
  // Wake the window from a worker, end the program, open a path outside, open a page at a settings row.
  virtual std::function<void()> waker() = 0;
  virtual void request_quit() = 0;
  virtual void open_externally(const std::string& target) = 0;
  virtual void open_page_at(SettingsPage page, std::uint8_t row) = 0;

 protected:
  ~PageServices() = default;
};

}  // namespace quorin::ui
