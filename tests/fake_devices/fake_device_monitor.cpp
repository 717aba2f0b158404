// A volume monitor for GIO that shows one phone, for window tests of
// portable devices on machines with no phone attached. The program finds
// it as it finds the desktop's own monitors (through GIO_EXTRA_MODULES);
// FAKE_DEVICE_FOLDER names the folder that stands for the phone's files
// (without it the monitor shows nothing) and FAKE_DEVICE_NAME the phone's
// name ("Fake Phone" when unset).
#include <gio/gio.h>

namespace {

// The volume gives this address as its activation root while the mount's root is a local folder,
// so the device carries an MTP address but its files are read from disk.
constexpr const char* kActivationUri = "mtp://Fake_Phone_0001/";

// Returns a copy because GIO's get_name callers free the result, while the string from g_getenv
// must not be freed.
char* phone_name() {
  const char* name = g_getenv("FAKE_DEVICE_NAME");
  return g_strdup(name != nullptr ? name : "Fake Phone");
}

}  // namespace

extern "C" {

// The parent has to be the first member: GObject casts between an instance and its parent by
// address alone.
struct QuorinFakeMount {
  GObject parent_instance;
  GVolume* volume;  // not owned: the monitor holds both
};
struct QuorinFakeMountClass {
  GObjectClass parent_class;
};

// Volume and mount point at each other. If both held a counted reference, neither count could
// reach zero, so the monitor alone owns the pair.
struct QuorinFakeVolume {
  GObject parent_instance;
  GMount* mount;  // not owned
};
struct QuorinFakeVolumeClass {
  GObjectClass parent_class;
};

// Holds one reference to each half of the phone. Both fields are null when no folder was named,
// and the list functions then report no devices.
struct QuorinFakeMonitor {
  GVolumeMonitor parent_instance;
  GMount* mount;
  GVolume* volume;
};
struct QuorinFakeMonitorClass {
  GVolumeMonitorClass parent_class;
};

// Declared ahead because the type macros below use them before their bodies appear.
static void quorin_fake_mount_iface_init(GMountIface* iface);
static void quorin_fake_volume_iface_init(GVolumeIface* iface);

// These macros generate the get_type functions and the parent_class pointers. They look for the
// class_init and init functions by name prefix, so renaming one means renaming all of them.
G_DEFINE_TYPE_WITH_CODE(QuorinFakeMount, quorin_fake_mount, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(G_TYPE_MOUNT, quorin_fake_mount_iface_init))
G_DEFINE_TYPE_WITH_CODE(QuorinFakeVolume, quorin_fake_volume, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(G_TYPE_VOLUME, quorin_fake_volume_iface_init))
G_DEFINE_TYPE(QuorinFakeMonitor, quorin_fake_monitor, G_TYPE_VOLUME_MONITOR)

static void quorin_fake_mount_class_init(QuorinFakeMountClass* /*klass*/) {}
static void quorin_fake_mount_init(QuorinFakeMount* self) { self->volume = nullptr; }
static void quorin_fake_volume_class_init(QuorinFakeVolumeClass* /*klass*/) {}
static void quorin_fake_volume_init(QuorinFakeVolume* self) { self->mount = nullptr; }

// Makes a new GFile on each call, as the caller owns it. The path can't be null here as long as
// the variable stays set, because the monitor creates a mount only after finding it.
static GFile* mount_root(GMount* /*mount*/) { return g_file_new_for_path(g_getenv("FAKE_DEVICE_FOLDER")); }
static char* mount_name(GMount* /*mount*/) { return phone_name(); }
static GIcon* mount_icon(GMount* /*mount*/) { return g_themed_icon_new("phone"); }
static char* mount_uuid(GMount* /*mount*/) { return nullptr; }
// The caller releases what it gets, so a reference is added first; without it the monitor's own
// reference would be used up.
static GVolume* mount_volume(GMount* mount) {
  return G_VOLUME(g_object_ref(reinterpret_cast<QuorinFakeMount*>(mount)->volume));
}
static GDrive* mount_drive(GMount* /*mount*/) { return nullptr; }
// Fills both can_unmount and can_eject. With both answers FALSE, the operations themselves are
// left out of the table.
static gboolean mount_cannot(GMount* /*mount*/) { return FALSE; }

static void quorin_fake_mount_iface_init(GMountIface* iface) {
  iface->get_root = mount_root;
  iface->get_name = mount_name;
  iface->get_icon = mount_icon;
  iface->get_uuid = mount_uuid;
  iface->get_volume = mount_volume;
  iface->get_drive = mount_drive;
  iface->can_unmount = mount_cannot;
  iface->can_eject = mount_cannot;
}

static char* volume_name(GVolume* /*volume*/) { return phone_name(); }
static GIcon* volume_icon(GVolume* /*volume*/) { return g_themed_icon_new("phone"); }
static char* volume_uuid(GVolume* /*volume*/) { return nullptr; }
static GDrive* volume_drive(GVolume* /*volume*/) { return nullptr; }
static GMount* volume_mount(GVolume* volume) {
  return G_MOUNT(g_object_ref(reinterpret_cast<QuorinFakeVolume*>(volume)->mount));
}
// Answers can_mount, can_eject and should_automount alike: the volume already has its mount from
// the start, so there is nothing left to mount.
static gboolean volume_cannot(GVolume* /*volume*/) { return FALSE; }
static char* volume_identifier(GVolume* /*volume*/, const char* /*kind*/) { return nullptr; }
// An empty list is an array that holds only the closing null, which callers can walk and free with
// g_strfreev.
static char** volume_identifiers(GVolume* /*volume*/) { return g_new0(char*, 1); }
static GFile* volume_activation_root(GVolume* /*volume*/) { return g_file_new_for_uri(kActivationUri); }

static void quorin_fake_volume_iface_init(GVolumeIface* iface) {
  iface->get_name = volume_name;
  iface->get_icon = volume_icon;
  iface->get_uuid = volume_uuid;
  iface->get_drive = volume_drive;
  iface->get_mount = volume_mount;
  iface->can_mount = volume_cannot;
  iface->can_eject = volume_cannot;
  iface->should_automount = volume_cannot;
  iface->get_identifier = volume_identifier;
  iface->enumerate_identifiers = volume_identifiers;
  iface->get_activation_root = volume_activation_root;
}

// The caller frees the list and drops a reference on each element, hence the added reference. A
// null GList is simply an empty list.
static GList* monitor_mounts(GVolumeMonitor* monitor) {
  auto* self = reinterpret_cast<QuorinFakeMonitor*>(monitor);
  return self->mount != nullptr ? g_list_append(nullptr, g_object_ref(self->mount)) : nullptr;
}
static GList* monitor_volumes(GVolumeMonitor* monitor) {
  auto* self = reinterpret_cast<QuorinFakeMonitor*>(monitor);
  return self->volume != nullptr ? g_list_append(nullptr, g_object_ref(self->volume)) : nullptr;
}
static GList* monitor_drives(GVolumeMonitor* /*monitor*/) { return nullptr; }
// Neither object has a UUID, so no lookup by one can succeed.
static GVolume* monitor_volume_for_uuid(GVolumeMonitor* /*monitor*/, const char* /*uuid*/) { return nullptr; }
static GMount* monitor_mount_for_uuid(GVolumeMonitor* /*monitor*/, const char* /*uuid*/) { return nullptr; }
static gboolean monitor_supported() { return TRUE; }

// Drops the two references, if there are any, before handing on to the parent class, whose
// finalize must come last because it ends the instance.
static void monitor_finalize(GObject* object) {
  auto* self = reinterpret_cast<QuorinFakeMonitor*>(object);
  g_clear_object(&self->mount);
  g_clear_object(&self->volume);
  G_OBJECT_CLASS(quorin_fake_monitor_parent_class)->finalize(object);
}

// Finalize belongs to the GObject base class and the rest to the volume monitor class.
// is_supported takes no instance, since GIO asks it before creating a monitor.
static void quorin_fake_monitor_class_init(QuorinFakeMonitorClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = monitor_finalize;
  GVolumeMonitorClass* monitor = G_VOLUME_MONITOR_CLASS(klass);
  monitor->is_supported = monitor_supported;
  monitor->get_mounts = monitor_mounts;
  monitor->get_volumes = monitor_volumes;
  monitor->get_connected_drives = monitor_drives;
  monitor->get_volume_for_uuid = monitor_volume_for_uuid;
  monitor->get_mount_for_uuid = monitor_mount_for_uuid;
}

// The environment is read once for each monitor, as it is created, so setting the folder later
// doesn't make a phone appear in an existing one.
static void quorin_fake_monitor_init(QuorinFakeMonitor* self) {
  self->mount = nullptr;
  self->volume = nullptr;
  if (g_getenv("FAKE_DEVICE_FOLDER") == nullptr) return;
  auto* mount = static_cast<QuorinFakeMount*>(g_object_new(quorin_fake_mount_get_type(), nullptr));
  auto* volume = static_cast<QuorinFakeVolume*>(g_object_new(quorin_fake_volume_get_type(), nullptr));
  // The cross links add no references. The one that each g_object_new returned passes to the
  // monitor's fields below and is dropped in monitor_finalize.
  mount->volume = G_VOLUME(volume);
  volume->mount = G_MOUNT(mount);
  self->mount = G_MOUNT(mount);
  self->volume = G_VOLUME(volume);
}

G_MODULE_EXPORT void g_io_module_load(GIOModule* module) {
  // The types above are registered once for the process: the module stays.
  g_type_module_use(G_TYPE_MODULE(module));
  // Asking for the type here also registers it; GIO then finds the monitor under its volume
  // monitor extension point.
  g_io_extension_point_implement(G_VOLUME_MONITOR_EXTENSION_POINT_NAME, quorin_fake_monitor_get_type(),
                                 "quorin-fake-devices", 0);
}

// Nothing to undo, as the use taken at load is never given back. GIO still looks the symbol up
// when it opens a module, so the empty function has to stay.
G_MODULE_EXPORT void g_io_module_unload(GIOModule* /*module*/) {}

}  // extern "C"
