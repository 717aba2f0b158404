#include "ops/archivers/archiver_command.h"

namespace quorin::ops {

namespace {

// 7-Zip: with a password, no "-p" at all, so that it asks and reads the
// answer from standard input; without one, a bare "-p" so that it never asks.
void add_seven_zip_password(ArchiverCommand& command, const std::optional<std::string>& password) {
  if (password) {
    command.input = *password + "\n";
  } else {
    command.args.emplace_back("-p");
  }
}

// unrar: a bare "-p" makes it ask for the password at once, and it reads
// the answer from standard input when that is not a terminal; "-p-" keeps
// it from asking.
std::string unrar_password_switch(const std::optional<std::string>& password, ArchiverCommand& command) {
  if (!password) return "-p-";
  command.input = *password + "\n";
  return "-p";
}

}  // namespace

ArchiverCommand archiver_list_command(ArchiverFamily family, std::string_view archive,
                                      const std::optional<std::string>& password) {
  ArchiverCommand command;
  if (family == ArchiverFamily::seven_zip) {
    command.args = {"l", "-slt", "-sccUTF-8"};
    add_seven_zip_password(command, password);
    command.args.emplace_back("--");
    command.args.emplace_back(archive);
  } else {
    command.args = {"l", unrar_password_switch(password, command), std::string(archive)};
  }
  return command;
}

ArchiverCommand archiver_extract_command(ArchiverFamily family, std::string_view archive,
                                         const std::optional<std::string>& password, std::string_view destination) {
  ArchiverCommand command;
  if (family == ArchiverFamily::seven_zip) {
    command.args = {"x", "-y", "-bsp1", "-sccUTF-8"};
    add_seven_zip_password(command, password);
    command.args.push_back("-o" + std::string(destination));
    command.args.emplace_back("--");
    command.args.emplace_back(archive);
  } else {
    command.args = {"x", "-y", unrar_password_switch(password, command), std::string(archive),
                    std::string(destination) + "/"};
  }
  return command;
}

}  // namespace quorin::ops
