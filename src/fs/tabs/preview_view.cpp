/*
 * Retargets a preview tab by replacing its PreviewView whole, which also zeroes the remote
 * numbers, and clears the selections stored on the tab itself.
 */
#include "fs/tabs/preview_view.h"

#include <utility>

#include "fs/tabs/file_tab.h"

namespace quorin::fs {

void set_preview_tab_target(FileTab& tab, PreviewFollow target) {
  if (!tab.preview) return;
  *tab.preview = PreviewView{.follow = std::move(target), .taken_item = {}, .pin_check = {}};
  tab.text_selection = {};
  tab.sheet_selection = {};
  tab.cell_text_selection = {};
}

}  // namespace quorin::fs
