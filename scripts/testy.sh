#!/usr/bin/env bash
# Builds the program, its tests and benchmarks in the given folder (default build) and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."
katalog=${1:-build}
# In CI a compiler warning fails the build.
ostrzezenia=OFF
if [ "${CI:-}" = true ]; then ostrzezenia=ON; fi
cmake -S . -B "$katalog" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARLUN_TESTS=ON -DTARLUN_BENCH=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="$ostrzezenia"
cmake --build "$katalog" -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$katalog" --output-on-failure -j2
