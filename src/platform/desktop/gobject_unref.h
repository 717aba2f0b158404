#pragma once

#include <glib-object.h>

namespace quorin::platform {

// Drops a reference to a GObject: the deleter of a std::unique_ptr that owns one.
struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

}  // namespace quorin::platform
