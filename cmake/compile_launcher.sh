#!/bin/sh
# Runs one compile through the compiler cache: `compile_launcher.sh <ccache>
# <compiler> <args…>`. Files built with a precompiled header are cached only
# when the cache may ignore the header's time stamps and __DATE__/__TIME__
# (the header uses neither); their cache key holds the header's bytes, so a
# rebuilt header misses honestly. A precompiled header itself is never taken
# from the cache: lookups handed one checkout a header that another checkout
# had built from other sources (both by the list of included files and by the
# preprocessed text), and every file of that library then failed to compile.
ccache=$1
shift
export CCACHE_SLOPPINESS=pch_defines,time_macros
for arg in "$@"; do
  case $arg in
    *.gch) exec "$@" ;;
  esac
done
exec "$ccache" "$@"
