#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "file_clipboard/file_clipboard_content.h"
#include "platform/process/process.h"

namespace quorin::ui {

// Runs a program from an argument list (never a shell) in its working
// folder and waits for it to end; whether it ran is not reported.
using ShellLauncher = std::function<void(const platform::ProcessLaunch&)>;

// What a system-items worker reaches outside itself. Each member may be left
// empty, which makes its part do nothing; tests fill only what they watch.
struct ShellMenuServices {
  ShellLauncher launch;
  std::function<std::optional<file_clipboard::FileClipboardContent>()> read_clipboard;
  std::function<void(std::vector<std::string> paths, bool cut)> set_clipboard;
  std::function<void()> clear_clipboard;
  // Puts the paths on the desktop clipboard as text and empties the file
  // clipboard.
  std::function<void(const std::vector<std::string>& paths)> copy_paths_as_text;
  // Starts a job that moves the items to the Trash.
  std::function<void(std::vector<std::filesystem::path> items)> trash;
  // Starts a paste job into the destination.
  std::function<void(const std::filesystem::path& destination, std::vector<std::filesystem::path> items, bool cut)>
      paste;
  // Creates the first free "untitled folder" in the folder.
  std::function<void(const std::filesystem::path& folder)> new_folder;
};

// The real services: the process launcher, the file clipboard, and the jobs
// of this program, whose ends call `wake`.
ShellMenuServices system_shell_menu_services(std::function<void()> wake);

}  // namespace quorin::ui
