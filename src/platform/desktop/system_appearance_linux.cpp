/*
 * Asks the desktop's settings portal over D-Bus whether it prefers light or dark windows.
 * system_appearance picks the bus address and read_appearance_from_bus does the exchange: open a
 * private connection, say Hello, call the portal's Read, then unwrap the number in the reply. One
 * deadline is passed down through these steps, so the waits for replies share a single time
 * budget. A step that fails ends the exchange, and the caller sees only Appearance::none.
 */
#include "platform/desktop/system_appearance.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace quorin::platform {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

// libdbus requires a private connection to be closed before its last reference is dropped, so the
// order of these two calls matters.
struct ConnectionCloser {
  void operator()(DBusConnection* connection) const {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
  }
};
using BusConnection = std::unique_ptr<DBusConnection, ConnectionCloser>;

struct MessageUnref {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// Pairs the init that libdbus needs before a DBusError is used with the free that releases its
// message. Copying is off because two copies would free the same message.
class Error {
 public:
  Error() { dbus_error_init(&error_); }
  ~Error() { dbus_error_free(&error_); }
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
  DBusError* get() { return &error_; }

 private:
  DBusError error_;
};

// Milliseconds left until the deadline; none once it has passed.
std::optional<int> remaining_ms(Deadline deadline) {
  // The cast drops fractions, so 0.6 ms left becomes 0 and counts as passed. Stopping at zero or
  // below also keeps negative numbers away from libdbus, which reads -1 as its own long default
  // timeout.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return std::nullopt;
  return static_cast<int>(left.count());
}

// Sends a call and waits for its reply until the deadline; none on an error
// reply or when time ran out.
Message call(DBusConnection* connection, DBusMessage* message, Deadline deadline) {
  const std::optional<int> wait = remaining_ms(deadline);
  if (!wait) return nullptr;
  Error error;
  // libdbus turns an error reply into a null result with the details in `error`. Those details are
  // dropped here, so callers can only test for null.
  return Message(dbus_connection_send_with_reply_and_block(connection, message, *wait, error.get()));
}

// Joins the bus. Done by hand rather than with dbus_bus_register, whose
// greeting waits the library's default of many seconds.
bool say_hello(DBusConnection* connection, Deadline deadline) {
  const Message hello(
      dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello"));
  if (!hello) return false;
  const Message reply = call(connection, hello.get(), deadline);
  if (!reply) return false;
  Error error;
  // The text belongs to `reply` and is not to be freed; it is used below while the reply is still
  // held.
  const char* unique_name = nullptr;
  if (!dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_STRING, &unique_name, DBUS_TYPE_INVALID)) return false;
  return dbus_bus_set_unique_name(connection, unique_name) != 0;
}

// The portal wraps the value in one variant, older portals in two.
std::optional<std::uint32_t> unsigned_in_variants(DBusMessageIter* iter) {
  // A doubly wrapped 1 takes two rounds to unwrap and is returned in the third. Four rounds allow
  // up to three wrappers; deeper nesting or another type gives none, so a strange reply cannot
  // keep the loop going.
  for (int depth = 0; depth < 4; ++depth) {
    const int type = dbus_message_iter_get_arg_type(iter);
    if (type == DBUS_TYPE_UINT32) {
      dbus_uint32_t value = 0;
      dbus_message_iter_get_basic(iter, &value);
      return value;
    }
    if (type != DBUS_TYPE_VARIANT) return std::nullopt;
    DBusMessageIter inner;
    dbus_message_iter_recurse(iter, &inner);
    *iter = inner;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> read_color_scheme(DBusConnection* connection, Deadline deadline) {
  const Message read(dbus_message_new_method_call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                  "org.freedesktop.portal.Settings", "Read"));
  if (!read) return std::nullopt;
  // The append call takes the address of a string pointer, so both texts need a variable of their
  // own.
  const char* name_space = "org.freedesktop.appearance";
  const char* key = "color-scheme";
  if (!dbus_message_append_args(read.get(), DBUS_TYPE_STRING, &name_space, DBUS_TYPE_STRING, &key,
                                DBUS_TYPE_INVALID)) {
    return std::nullopt;
  }
  const Message reply = call(connection, read.get(), deadline);
  if (!reply) return std::nullopt;
  DBusMessageIter iter;
  // This is false for a reply without arguments, which leaves nothing to unwrap.
  if (!dbus_message_iter_init(reply.get(), &iter)) return std::nullopt;
  return unsigned_in_variants(&iter);
}

}  // namespace

Appearance appearance_of_color_scheme(std::uint32_t color_scheme) {
  switch (color_scheme) {
    case 1:
      return Appearance::dark;
    case 2:
      return Appearance::light;
    default:
      return Appearance::none;
  }
}

std::optional<std::string> session_bus_address() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    // An address may list several transports separated by semicolons, so the whole text is
    // searched, not just its start.
    const std::string_view text(address);
    // These transports start a program (a new bus, or any command).
    if (text.find("autolaunch:") != std::string_view::npos || text.find("unixexec:") != std::string_view::npos) {
      return std::nullopt;
    }
    return std::string(text);
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return std::nullopt;
  const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
  std::error_code ec;
  // With an error code the check gives false for a missing or unreadable path instead of throwing.
  if (!std::filesystem::is_socket(socket, ec)) return std::nullopt;
  return "unix:path=" + socket.string();
}

Appearance read_appearance_from_bus(std::string_view bus_address, std::chrono::milliseconds limit) {
  // Fixed before connecting, so earlier steps use up the time of later ones: with a limit of 250
  // ms, 100 ms spent up to the end of Hello leaves about 150 ms for Read.
  const Deadline deadline = std::chrono::steady_clock::now() + limit;
  Error error;
  // A string_view need not end in a null character, which the C call below relies on.
  const std::string address(bus_address);
  // A private connection is not shared with other libdbus users in the process, so closing it at
  // the end cannot cut them off.
  const BusConnection connection(dbus_connection_open_private(address.c_str(), error.get()));
  if (!connection) return Appearance::none;
  // A bus that goes away must not end the program.
  dbus_connection_set_exit_on_disconnect(connection.get(), FALSE);
  // The bus accepts no other call from a connection before its Hello, so this has to come before
  // the portal is asked.
  if (!say_hello(connection.get(), deadline)) return Appearance::none;
  const std::optional<std::uint32_t> scheme = read_color_scheme(connection.get(), deadline);
  return scheme ? appearance_of_color_scheme(*scheme) : Appearance::none;
}

Appearance system_appearance(std::chrono::milliseconds limit) {
  const std::optional<std::string> address = session_bus_address();
  if (!address) return Appearance::none;
  return read_appearance_from_bus(*address, limit);
}

}  // namespace quorin::platform
