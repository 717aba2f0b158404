#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace quorin::testing {

struct ProgramResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

// Runs a program with arguments in `cwd` (empty: the current folder) with the
// extra environment entries ("NAME=value") added, and collects its output.
// A program started in the background; `finish_program` collects its
// output and status.
struct RunningProgram {
  int pid = -1;
  int out_fd = -1;
  int err_fd = -1;
  int wait_status = -1;  // set once the program has been reaped
};

RunningProgram start_program(const std::string& program, const std::vector<std::string>& args,
                             const std::string& cwd = {}, const std::vector<std::string>& extra_env = {});
ProgramResult finish_program(RunningProgram& running);
// Whether the program ended within the time (it is reaped then).
bool exited_within(RunningProgram& running, std::chrono::milliseconds timeout);
// Ends a program that did not end by itself.
void kill_program(RunningProgram& running);

// True when the program could not reach the X server (it fell back to a
// window system without windows, or said it cannot open the display): a
// hiccup of the test display, not of the program, worth one more try.
bool missed_the_display(const ProgramResult& result);

// The environment entries that give a started program its own home in the
// folder: HOME is the folder, the data folder lies under "cfg".
std::vector<std::string> program_home_env(const std::string& folder);
// The same for a temporary folder.
inline std::vector<std::string> home_env(const TempDir& home) { return program_home_env(home.path().string()); }

// The same, with a config.ini that hides the quick bar, for tests that
// point at panes whose tab strips share the window's top band.
std::vector<std::string> program_home_env_without_quick_bar(const std::string& folder);

// What the open sidebar takes at a new window's left at its default width
// (240 px and a 2-px gap): the panes start right of it.
inline constexpr int kSidebarRoom = 242;

// A point in the first row of a details list at the default metrics and
// scale 1, in a pane right of the open sidebar: the panes start 2 px in; tab
// strip 30, navigation band 28, 4 px and the 22-px column header put the row
// at y 86..108; its name starts 54 px in.
inline constexpr int kFirstRowX = kSidebarRoom + 80;
inline constexpr int kFirstRowY = 97;

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& cwd = {},
                          const std::vector<std::string>& extra_env = {});

}  // namespace quorin::testing
