#include "entry.h"

int main(int argc, char** argv) { return quorin::app::run_main(argc, argv); }
