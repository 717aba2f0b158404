#include "entry.h"

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds only: the window system's start-up connects to the
// session bus, whose library keeps one buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) { return quorin::app::run_main(argc, argv); }
