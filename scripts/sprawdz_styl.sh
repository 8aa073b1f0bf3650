#!/usr/bin/env bash
# Layout and static checks of the project's own code: clang-format decides the layout and
# clang-tidy checks with the project's .clang-tidy. Either finding fails the run.
#   bash scripts/sprawdz_styl.sh [build folder with compile_commands.json, default build-tidy]
set -euo pipefail
cd "$(dirname "$0")/.."
katalog=${1:-build-tidy}

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

if [ ! -f "$katalog/compile_commands.json" ]; then
  cmake -S . -B "$katalog" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DTARLUN_TESTS=ON \
    -DTARLUN_BENCH=ON >/dev/null
  # The generated sources (moc, the version header) must exist before clang-tidy reads.
  cmake --build "$katalog" -j"$(nproc)" >/dev/null
fi
# The program's own sources; tests and benchmarks follow the layout rules only.
zrodla=$(git ls-files '*.cpp' | grep -v -e '^tests/' -e '^bench/')
run-clang-tidy -quiet -p "$katalog" $zrodla
