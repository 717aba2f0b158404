#pragma once

namespace quorin::app {

// The program: reads the command line, ends at once for the modes this build
// does not run and for malformed requests, then starts the process.
int run_main(int argc, char** argv);

}  // namespace quorin::app
