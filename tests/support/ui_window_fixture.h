#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "ui/views/file_view/tab_context.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"

namespace quorin::testing {

// A window on a fresh temporary folder: the UI texts in English, every
// setting at its default (and put back after the test), the folder, a tab
// context and the window's state. A fixture derived from it fills the folder
// first and then opens the window, on the folder or any other start.
class UiWindowTest : public ::testing::Test {
 protected:
  UiWindowTest();
  ~UiWindowTest() override;

  // A path inside the folder.
  std::string at(std::string_view relative) const;
  // Makes the window's state anew on `start`, `width` pixels wide; its
  // workers call `wake`.
  void open_window(std::string_view start, float width = 800.0F, std::function<void()> wake = [] {});

  ui::Pane& pane();
  ui::Tab& tab();

  EnglishTexts english;
  TempDir dir;
  ui::TabContext ctx;
  ui::UiState ui;
};

}  // namespace quorin::testing
