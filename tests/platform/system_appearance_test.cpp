/*
 * Checks how the desktop's light or dark preference is read over D-Bus from the settings portal.
 * The mapping and the failure cases need no running bus. For the full path, PrivateBus starts a
 * daemon of its own and FakePortal claims the portal's name on it, answering from a background
 * thread while the test thread makes the read. The bus has to outlive the portals connected to it.
 */
#include "platform/desktop/system_appearance.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/env_guard.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

using namespace std::chrono_literals;
using quorin::testing::TempDir;

TEST(SystemAppearance, ThePortalsColorSchemeMapsToASide) {
  EXPECT_EQ(appearance_of_color_scheme(0), Appearance::none);
  EXPECT_EQ(appearance_of_color_scheme(1), Appearance::dark);
  EXPECT_EQ(appearance_of_color_scheme(2), Appearance::light);
  // A value outside the known schemes counts as no preference, not as an error.
  EXPECT_EQ(appearance_of_color_scheme(3), Appearance::none);
}

TEST(SystemAppearance, NoUsableBusMeansNoPreference) {
  TempDir dir;
  EXPECT_EQ(read_appearance_from_bus("disabled:", 250ms), Appearance::none);
  EXPECT_EQ(read_appearance_from_bus("unix:path=" + (dir.path() / "no-bus").string(), 250ms), Appearance::none);

  quorin::testing::EnvGuard env;
  // These addresses would make the D-Bus library start a program instead of joining a running bus.
  // The third shows that one such entry refuses the whole list, even behind a plain socket path.
  for (const char* starting : {"autolaunch:", "unixexec:path=/bin/true", "unix:path=/x;autolaunch:"}) {
    env.set("DBUS_SESSION_BUS_ADDRESS", starting);
    EXPECT_EQ(session_bus_address(), std::nullopt) << starting;
  }
  env.unset("DBUS_SESSION_BUS_ADDRESS");
  // Without the variable, the lookup falls back to a socket named "bus" in the runtime folder,
  // which is empty here.
  env.set("XDG_RUNTIME_DIR", dir.path().string());
  EXPECT_EQ(session_bus_address(), std::nullopt);  // no "bus" socket there
}

constexpr const char* kDaemon = "/usr/bin/dbus-daemon";

// A bus of the test's own, with nothing on it but what a test puts there.
class PrivateBus {
 public:
  // Starts the daemon and returns once it has printed its address, so a client can connect right
  // away. If the daemon ends without printing, the address stays empty, which the test asserts
  // against.
  PrivateBus() {
    const std::filesystem::path config = dir_.write(
        "bus.conf",
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:path=" +
            (dir_.path() / "bus").string() +
            "</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n");
    // --nofork keeps the daemon in the started process, so the destructor kills the daemon itself
    // and not a parent that has already left.
    daemon_ = quorin::testing::start_program(kDaemon,
                                             {"--config-file=" + config.string(), "--nofork", "--nopidfile",
                                              "--print-address=1"});
    // The daemon prints its address once it listens.
    std::string line;
    char c = 0;
    while (::read(daemon_.out_fd, &c, 1) == 1 && c != '\n') line.push_back(c);
    address_ = line;
  }
  // The daemon is killed in the destructor body, before the members go, so it is no longer running
  // when the folder with its socket is destroyed.
  ~PrivateBus() { quorin::testing::kill_program(daemon_); }
  // A copy would kill the same daemon a second time.
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& address() const { return address_; }

 private:
  TempDir dir_;
  quorin::testing::RunningProgram daemon_;
  std::string address_;
};

// A stand-in for the desktop portal that answers every settings read with a
// fixed color scheme, wrapped in `variants` variants, or with an error.
class FakePortal {
 public:
  FakePortal(const std::string& address, std::optional<std::uint32_t> scheme, int variants)
      : scheme_(scheme), variants_(variants) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection is not shared with other users of the library in this process, so this
    // object may close it itself.
    connection_ = dbus_connection_open_private(address.c_str(), &error);
    if (connection_ != nullptr) {
      // Keeps the library from ending the whole test process when the bus goes away.
      dbus_connection_set_exit_on_disconnect(connection_, FALSE);
      // DO_NOT_QUEUE makes a taken name fail at once instead of leaving this connection waiting
      // behind the current owner.
      owned_ = dbus_bus_register(connection_, &error) &&
               dbus_bus_request_name(connection_, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                     &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    }
    dbus_error_free(&error);
    // The thread starts last, when the connection and the name are settled, so a failed setup
    // leaves nothing to join.
    if (owned_) thread_ = std::thread([this] { serve(); });
  }
  // The thread is joined before the connection is closed, since serve() uses it until it sees
  // stop_. A private connection must be closed before its last reference is dropped.
  ~FakePortal() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (connection_ != nullptr) {
      dbus_connection_close(connection_);
      dbus_connection_unref(connection_);
    }
  }
  FakePortal(const FakePortal&) = delete;
  FakePortal& operator=(const FakePortal&) = delete;

  bool ready() const { return owned_; }

 private:
  void serve() {
    // Waits at most 20 ms for traffic, so a stop request is noticed soon even on a silent bus.
    while (!stop_ && dbus_connection_read_write(connection_, 20)) {
      while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
        // Other messages, such as the bus's own signals, are dropped unanswered, but they still
        // have to be popped and released.
        if (dbus_message_is_method_call(message, "org.freedesktop.portal.Settings", "Read")) answer(message);
        dbus_message_unref(message);
      }
    }
  }

  void answer(DBusMessage* call) {
    DBusMessage* reply = nullptr;
    if (!scheme_) {
      reply = dbus_message_new_error(call, "org.freedesktop.portal.Error.NotFound", "no such setting");
    } else {
      reply = dbus_message_new_method_return(call);
      DBusMessageIter top;
      dbus_message_iter_init_append(reply, &top);
      append_wrapped(&top, variants_);
    }
    // Sending keeps its own reference to the reply, so the one held here can be released below.
    // The flush pushes the reply out before the loop goes back to waiting.
    dbus_connection_send(connection_, reply, nullptr);
    dbus_connection_flush(connection_);
    dbus_message_unref(reply);
  }

  // Wraps the scheme by recursion, one variant for each level of depth. Depth 2 opens a variant of
  // signature "v", inside it one of signature "u", and writes the number at depth 0; the
  // containers then close from the inside out.
  void append_wrapped(DBusMessageIter* into, int depth) {
    if (depth == 0) {
      // Reached only with a scheme set, because answer() replies with an error otherwise.
      const dbus_uint32_t value = *scheme_;
      dbus_message_iter_append_basic(into, DBUS_TYPE_UINT32, &value);
      return;
    }
    DBusMessageIter variant;
    dbus_message_iter_open_container(into, DBUS_TYPE_VARIANT, depth == 1 ? "u" : "v", &variant);
    append_wrapped(&variant, depth - 1);
    dbus_message_iter_close_container(into, &variant);
  }

  DBusConnection* connection_ = nullptr;
  bool owned_ = false;
  std::optional<std::uint32_t> scheme_;
  int variants_;
  // Set by the destructor's thread and read by the serving one, hence atomic.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

bool have_dbus_daemon() { return ::access(kDaemon, X_OK) == 0; }

TEST(SystemAppearance, ReadsThePortalOnTheBus) {
  if (!have_dbus_daemon()) GTEST_SKIP() << "no dbus-daemon";
  PrivateBus bus;
  ASSERT_FALSE(bus.address().empty());
  // Nobody answers for the portal yet.
  EXPECT_EQ(read_appearance_from_bus(bus.address(), 250ms), Appearance::none);

  struct Row {
    std::optional<std::uint32_t> scheme;
    int variants;
    Appearance appearance;
  };
  for (const auto& [scheme, variants, appearance] : {
           Row{1, 1, Appearance::dark},
           Row{2, 1, Appearance::light},
           Row{0, 1, Appearance::none},
           Row{1, 2, Appearance::dark},  // older portals wrap the value twice
           Row{std::nullopt, 1, Appearance::none},  // the portal has no such setting
       }) {
    // A new portal for each row. It is destroyed at the end of the pass, because the next one can
    // claim the name only once it is free again.
    FakePortal portal(bus.address(), scheme, variants);
    ASSERT_TRUE(portal.ready());
    // The limit is longer than in the failure cases, as a real answer must have time to arrive. In
    // a failure message, 99 stands for an absent scheme.
    EXPECT_EQ(read_appearance_from_bus(bus.address(), 2s), appearance)
        << scheme.value_or(99) << " in " << variants << " variants";
  }
}

}  // namespace
}  // namespace quorin::platform
