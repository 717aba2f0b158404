#include "fs/tabs/preview_view.h"

#include <utility>

namespace quorin::fs {

void set_preview_tab_target(PreviewView& preview, PreviewFollow target) {
  preview = PreviewView{.follow = std::move(target), .text_selection = {}, .sheet_selection = {}, .taken_item = {}, .pin_check = {}};
}

}  // namespace quorin::fs
