#!/usr/bin/env bash
# End to end: the real program in a real X display with a window manager. Dismiss the
# information message, Calculate, save the section and export the curves through the real
# dialogs, quit; the exported table must equal the command-line tool's for the same section.
# Run under xvfb-run; arguments: the tarlun and tarlun-batch executables.
set -euo pipefail
tarlun=$1
batch=$2
katalog=$(mktemp -d)
trap 'rm -rf "$katalog"' EXIT

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$tarlun" >"$katalog/tarlun.log" 2>&1 &
program=$!

# shellcheck source=tests/e2e/okna.sh
source "$(dirname "$0")/okna.sh"
kliknij() { # window x y
  xdotool windowactivate --sync "$1"
  xdotool mousemove --window "$1" "$2" "$3" click 1
}
zapisz_w_oknie_pliku() { # title file
  local dialog
  dialog=$(czekaj_na_okno "$1")
  xdotool windowactivate --sync "$dialog"
  sleep 0.5
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 5 "$2"
  xdotool key Return
  for _ in $(seq 1 50); do [ -f "$2" ] && return 0; sleep 0.2; done
  echo "the file $2 was not written" >&2
  return 1
}

# The information message at the first activation.
info=$(czekaj_na_okno "Tarlun N-M")
xdotool windowactivate --sync "$info"
xdotool key Return
# The main window, found before Calculate gives the chart window the same title.
glowne=$(czekaj_na_okno "Krzywa interakcji N-M")

kliknij "$glowne" 70 412                                  # Obliczenia
sleep 1
kliknij "$glowne" 292 327                                 # Zapisz dane
zapisz_w_oknie_pliku "Zapisywanie danych" "$katalog/przekroj.xml"
kliknij "$glowne" 200 447                                 # Zapisz N-M
zapisz_w_oknie_pliku "Zapisywanie wyn" "$katalog/wyniki.txt"
kliknij "$glowne" 128 34                                  # the field b, and Ctrl+E from it
xdotool key --clearmodifiers ctrl+e
zapisz_w_oknie_pliku "Zapisywanie wyn" "$katalog/wyniki_ctrl_e.txt"
kliknij "$glowne" 330 447                                 # Koniec
for _ in $(seq 1 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$program" 2>/dev/null; then
  echo "the program did not end" >&2
  exit 1
fi
kill "$wm" 2>/dev/null || true

"$batch" >"$katalog/batch.txt"
cmp "$katalog/wyniki.txt" "$katalog/batch.txt"
cmp "$katalog/wyniki_ctrl_e.txt" "$katalog/batch.txt"
"$batch" --section "$katalog/przekroj.xml" | cmp - "$katalog/batch.txt"
grep -q '<pret_nr_6 X="0,1" Y="0,2" pole="4,0" temp="620"/>' "$katalog/przekroj.xml"
echo "end to end: the exported table equals the tool's, $(wc -l <"$katalog/wyniki.txt") lines"
