#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, as root or through sudo.
#   bash scripts/zaleznosci.sh          the program alone: compiler, CMake, Qt
#   bash scripts/zaleznosci.sh testy    and everything the tests and benchmarks use
#   bash scripts/zaleznosci.sh ci       and the sanitizer, fuzzing and static-check tools
#   bash scripts/zaleznosci.sh --lista SET   only prints the packages of SET ("", testy, ci)
set -euo pipefail

pakiety=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
  fonts-dejavu-extra)
testy=(googletest libgtest-dev libbenchmark-dev xvfb xauth x11-utils openbox xdotool
  imagemagick poppler-utils man-db)
ci=(clang clang-format clang-tidy libclang-rt-14-dev dpkg-dev file lintian)

lista=false
if [ "${1:-}" = --lista ]; then
  lista=true
  shift
fi

case "${1:-}" in
"") ;;
testy) pakiety+=("${testy[@]}") ;;
ci) pakiety+=("${testy[@]}" "${ci[@]}") ;;
*)
  echo "usage: $0 [testy|ci]" >&2
  exit 2
  ;;
esac

if [ "$lista" = true ]; then
  echo "${pakiety[@]}"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  jako_root=()
elif command -v sudo >/dev/null; then
  jako_root=(sudo)
else
  echo "$0: run as root or install sudo" >&2
  exit 2
fi

export DEBIAN_FRONTEND=noninteractive
"${jako_root[@]}" apt-get update -qq
"${jako_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${pakiety[@]}" >/dev/null
