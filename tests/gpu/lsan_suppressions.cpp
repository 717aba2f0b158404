// Leak-checker suppressions built into the GPU test program, so they hold
// however it is started. They name only system libraries that keep an
// allocation for the life of the process.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
  // SDL's video start-up connects to the session bus and keeps its buffer.
  return "leak:libdbus-1.so\n";
}
