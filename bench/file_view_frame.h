#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/tabs/file_tab_build.h"
#include "text/shape_text.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::bench {

// A window whose one pane lists `count` made-up files of /bench, named
// "<stem> <i>" and every third (or second) a picture, with the fonts its
// rows are shaped with: what the view frame benchmarks compose.
struct FileViewFrame {
  text::FontContext fonts;
  ui::TabContext ctx;
  ui::UiState ui;

  FileViewFrame(text::FontContext f, std::size_t count, std::string_view stem, std::size_t picture_every, float width)
      : fonts(std::move(f)), ui(ui::new_ui_state(ctx, "/nowhere", [] {}, width)) {
    ctx.shape_item_label = [this](std::string_view s, const ui::ItemMetrics& m) {
      return std::make_shared<const text::TextLayout>(text::shape_text(fonts, s, m.max_width, m.font_size, m.line_height));
    };
    std::vector<fs::DirEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
      entries[i].name = std::string(stem) + " " + std::to_string(i) + (i % picture_every == 0 ? ".png" : ".txt");
      entries[i].path = "/bench/" + entries[i].name;
    }
    ui::Pane& pane = ui::focused_pane(ui);
    pane.tabs[pane.active] = ui::build_file_tab(ctx, "/bench", std::move(entries));
  }

  ui::Tab& tab() { return ui::active_tab(ui::focused_pane(ui)); }
};

}  // namespace quorin::bench
