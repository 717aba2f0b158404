#!/bin/sh
# Runs one compile through the compiler cache: `compile_launcher.sh <ccache>
# <compiler> <args…>`. Files built with a precompiled header are cached only
# when the cache may ignore the header's time stamps and __DATE__/__TIME__
# (the header uses neither). A precompiled header itself is looked up by its
# preprocessed text only: the cache's quicker lookup by the list of included
# files once handed one checkout the header another checkout had just built
# from different sources, and every file of that library then failed.
ccache=$1
shift
export CCACHE_SLOPPINESS=pch_defines,time_macros
for arg in "$@"; do
  case $arg in
    *.gch) export CCACHE_NODIRECT=1 ;;
  esac
done
exec "$ccache" "$@"
