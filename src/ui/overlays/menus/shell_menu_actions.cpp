/*
 * Carries out shell menu actions on a selection of items or on a folder. run_shell_action picks
 * the branch by the form of the target. Launching, clipboard, trash, paste and new folders go
 * through the callbacks in ShellMenuServices, and an unset one makes its action do nothing;
 * duplicates and aliases are made here on the file system. New names come from trying numbered
 * candidates up to a limit, and no result is returned to the caller.
 */
#include "ui/overlays/menus/shell_menu_actions.h"

#include <cstddef>
#include <string_view>
#include <system_error>
#include <utility>

#include "ops/transfer/copy_item.h"
#include "ops/jobs/file_job_list.h"

namespace quorin::ui {
namespace {

namespace stdfs = std::filesystem;

constexpr int kMaxNumber = 1000;
// 1 MiB, allocated anew for each duplicated item.
constexpr std::size_t kCopyBufferSize = std::size_t{1} << 20;

// Links are not followed, so a link whose target is gone still takes its name. A path that cannot
// be examined, for example for lack of permission, also counts as taken.
bool exists_at(const stdfs::path& path) {
  std::error_code ec;
  return stdfs::symlink_status(path, ec).type() != stdfs::file_type::not_found;
}

// Links are followed here, so a link to a regular file counts as one.
bool is_plain_file(const stdfs::path& path) {
  std::error_code ec;
  return stdfs::is_regular_file(path, ec);
}

// Duplicates and aliases are placed beside the item under a name made from its own, so both parts
// are needed; "/" has no name and a bare "notes" has no parent.
bool has_parent_and_name(const stdfs::path& path) { return path.has_parent_path() && path.has_filename(); }

// " <word>" for the first try, " <word> N" for the N-th.
std::string numbered(std::string_view word, int n) {
  std::string suffix = " " + std::string(word);
  if (n > 1) suffix += " " + std::to_string(n);
  return suffix;
}

void launch(const ShellMenuServices& s, std::string program, std::vector<std::string> args,
            std::optional<std::string> folder = std::nullopt) {
  if (!s.launch) return;
  s.launch(platform::ProcessLaunch{.program = std::move(program),
                                   .args = std::move(args),
                                   .working_folder = std::move(folder),
                                   .quiet = true});
}

void duplicate(const stdfs::path& item) {
  const std::optional<stdfs::path> target = duplicate_path(item);
  if (!target) return;
  std::vector<std::byte> buffer(kCopyBufferSize);
  ops::JobTemporaries temporaries(ops::job_temporaries_folder());
  ops::CopyEnv env{.temporaries = temporaries, .job = nullptr, .context = nullptr, .buffer = buffer};
  ops::TransferRecords placed;
  // A failed copy leaves nothing under the new name; nothing is reported.
  (void)ops::copy_item(item, *target, false, false, env, placed);
}

// A link named "<name> alias" (then " alias 2" …) beside the item that
// points at the item's name.
void make_alias(const stdfs::path& item) {
  // The link holds the bare name, so it is resolved in the link's own folder and still works when
  // the whole folder is moved.
  const stdfs::path name = item.filename();
  for (int n = 1; n <= kMaxNumber; ++n) {
    const stdfs::path link = item.parent_path() / (name.string() + numbered("alias", n));
    std::error_code ec;
    stdfs::create_symlink(name, link, ec);
    // Creating the link is itself the test for a free name. Only a taken name leads to the next
    // number; success and every other error end the loop.
    if (ec != std::errc::file_exists) return;
  }
}

void compress(const ShellMenuServices& s, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  const stdfs::path first(paths.front());
  if (!first.has_parent_path()) return;
  // zip runs in this folder and receives bare names, so all the paths must lie in the folder of
  // the first one.
  const stdfs::path folder = first.parent_path();
  const std::optional<std::string> archive = free_archive_name(folder, paths);
  if (!archive) return;
  std::vector<std::string> names;
  for (const std::string& p : paths) {
    // A path ending in a slash has no last component and is skipped.
    if (const stdfs::path path(p); path.has_filename()) names.push_back(path.filename().string());
  }
  if (s.launch) s.launch(compress_launch(folder, *archive, names));
}

void paste_into(const ShellMenuServices& s, const std::string& destination) {
  if (!s.read_clipboard || !s.paste) return;
  const auto content = s.read_clipboard();
  // An empty clipboard must stop here, before a paste starts or the clipboard is cleared.
  if (!content || content->paths.empty()) return;
  std::vector<stdfs::path> items(content->paths.begin(), content->paths.end());
  s.paste(destination, std::move(items), content->cut);
  // Cut items are moved once; the clipboard lets go of them at once.
  if (content->cut && s.clear_clipboard) s.clear_clipboard();
}

void run_on_selection(MacShellAction action, const std::vector<std::string>& paths, const ShellMenuServices& s) {
  switch (action) {
    case MacShellAction::Open:
      for (const std::string& p : paths) launch(s, "xdg-open", {p});
      break;
    case MacShellAction::Duplicate:
      for (const std::string& p : paths) {
        if (has_parent_and_name(p)) duplicate(p);
      }
      // Signalled once after the whole loop, even when some items were skipped or could not be
      // copied.
      if (!paths.empty()) ops::set_fs_changed();
      break;
    case MacShellAction::MakeAlias:
      for (const std::string& p : paths) {
        if (has_parent_and_name(p)) make_alias(p);
      }
      if (!paths.empty()) ops::set_fs_changed();
      break;
    case MacShellAction::Compress: compress(s, paths); break;
    case MacShellAction::CopyPath:
      if (s.copy_paths_as_text) s.copy_paths_as_text(paths);
      break;
    case MacShellAction::Copy:
    case MacShellAction::Cut:
      if (s.set_clipboard) s.set_clipboard(paths, action == MacShellAction::Cut);
      break;
    case MacShellAction::MoveToTrash:
      if (s.trash && !paths.empty()) s.trash(std::vector<stdfs::path>(paths.begin(), paths.end()));
      break;
    case MacShellAction::PasteInto:
      // A paste needs a single destination, so a selection of several items does nothing.
      if (paths.size() == 1) paste_into(s, paths.front());
      break;
    default: break;  // a folder's action, or one Linux does not offer
  }
}

void run_on_folder(MacShellAction action, const std::string& folder, const ShellMenuServices& s) {
  switch (action) {
    case MacShellAction::OpenInFileManager: launch(s, "xdg-open", {folder}); break;
    // The folder is handed over as the working folder, not as an argument.
    case MacShellAction::OpenInTerminal: launch(s, "x-terminal-emulator", {}, folder); break;
    case MacShellAction::Paste: paste_into(s, folder); break;
    case MacShellAction::NewFolder:
      if (s.new_folder) s.new_folder(folder);
      break;
    default: break;  // an action on selected items
  }
}

}  // namespace

std::optional<stdfs::path> duplicate_path(const stdfs::path& item) {
  const stdfs::path folder = item.parent_path();
  // A regular file "report.tar.gz" becomes "report.tar copy.gz", as only the last extension is
  // kept apart. A folder "v1.2" becomes "v1.2 copy", and ".profile" becomes ".profile copy"
  // because a lone leading dot starts no extension.
  const bool keep_extension = item.has_extension() && is_plain_file(item);
  const std::string head = keep_extension ? item.stem().string() : item.filename().string();
  const std::string tail = keep_extension ? item.extension().string() : std::string();
  for (int n = 1; n <= kMaxNumber; ++n) {
    stdfs::path candidate = folder / (head + numbered("copy", n) + tail);
    if (!exists_at(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> free_archive_name(const stdfs::path& folder, const std::vector<std::string>& paths) {
  std::string base = "Archive";
  if (paths.size() == 1) {
    // A lone "photo.png" gives "photo.zip", or "photo 2.zip" when that is taken; two items give
    // "Archive.zip".
    const std::string stem = stdfs::path(paths.front()).stem().string();
    if (!stem.empty()) base = stem;
  }
  for (int n = 1; n <= kMaxNumber; ++n) {
    std::string name = base + (n > 1 ? " " + std::to_string(n) : std::string()) + ".zip";
    if (!exists_at(folder / name)) return name;
  }
  return std::nullopt;
}

platform::ProcessLaunch compress_launch(const stdfs::path& folder, const std::string& archive,
                                        const std::vector<std::string>& names) {
  // -r takes folders with their contents, and -X leaves out extra file attributes.
  std::vector<std::string> args = {"-r", "-X", "./" + archive, "--"};
  args.insert(args.end(), names.begin(), names.end());
  return platform::ProcessLaunch{
      .program = "zip", .args = std::move(args), .working_folder = folder.string(), .quiet = true};
}

void run_shell_action(MacShellAction action, const ShellMenuTarget& target, const ShellMenuServices& services) {
  if (const auto* selection = std::get_if<ShellSelection>(&target)) {
    run_on_selection(action, selection->paths, services);
  } else {
    // A target that is not a selection must hold a ShellFolder, otherwise std::get throws.
    run_on_folder(action, std::get<ShellFolder>(target).path, services);
  }
}

}  // namespace quorin::ui
