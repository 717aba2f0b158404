/*
 * Fills a ShellMenuServices with functions that act on the real clipboard, processes and files.
 * Launch, clipboard, trash, paste and new folder each become a small lambda or function that
 * forwards to its module. The ones that change files hold their own copy of wake, so they stay
 * usable after this call returns.
 */
#include <utility>

#include "file_clipboard/file_clipboard.h"
#include "i18n/text_accessors.h"
#include "ops/jobs/file_job_list.h"
#include "ops/items/new_folder.h"
#include "ops/transfer/paste_job.h"
#include "ops/trash/trash_job.h"
#include "ui/overlays/menus/shell_menu_services.h"

namespace quorin::ui {
namespace {

// Waits for the program so that no child is left unreaped; a program that
// cannot start is not reported.
void run_and_wait(const platform::ProcessLaunch& launch) {
  // Blocks the calling thread until the started program exits.
  if (const auto pid = platform::start_process(launch)) (void)platform::wait_for_process(*pid);
}

}  // namespace

ShellMenuServices system_shell_menu_services(std::function<void()> wake) {
  ShellMenuServices s;
  s.launch = run_and_wait;
  s.read_clipboard = [] { return file_clipboard::read_file_clipboard(); };
  s.set_clipboard = [](std::vector<std::string> paths, bool cut) {
    file_clipboard::set_file_clipboard(std::move(paths), cut);
  };
  s.clear_clipboard = [] { file_clipboard::clear_file_clipboard(); };
  s.copy_paths_as_text = [](const std::vector<std::string>& paths) { file_clipboard::copy_paths_as_text(paths); };
  s.trash = [wake](std::vector<std::filesystem::path> items) { ops::spawn_trash_job(std::move(items), wake); };
  s.paste = [wake](const std::filesystem::path& destination, std::vector<std::filesystem::path> items, bool cut) {
    ops::paste_files(destination, std::move(items), cut, wake);
  };
  s.new_folder = [wake](const std::filesystem::path& folder) {
    ops::new_folder_to_name(folder, i18n::tr(i18n::TextId::ctxmenu_untitled_folder));
    // The change is flagged before the wake, so whoever wakes up already finds it set. wake may be
    // empty, and calling an empty std::function would throw.
    ops::set_fs_changed();
    if (wake) wake();
  };
  return s;
}

}  // namespace quorin::ui
