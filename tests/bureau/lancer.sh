#!/usr/bin/env bash
# Runs the window-placement checks, and the paste checks that need the X11
# clipboard, under a virtual display of their own with openbox, a window
# manager that frames its windows as real desktops do, and stops the display,
# the window manager and the tests whatever happens.
# Usage: lancer.sh TEST_EXECUTABLE
set -euo pipefail

tests=$1
dossier=$(mktemp -d)
pids=()
arreter() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$dossier"
}
trap arreter EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dossier/ecran" 2>"$dossier/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$dossier/ecran" ] && break
  sleep 0.1
done
[ -s "$dossier/ecran" ] || { echo "Xvfb did not start"; cat "$dossier/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$dossier/ecran")"

# openbox runs its start-up command once it manages the screen.
HOME="$dossier" openbox --startup "touch $dossier/gestionnaire" >"$dossier/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -e "$dossier/gestionnaire" ] && break
  sleep 0.1
done
[ -e "$dossier/gestionnaire" ] || { echo "openbox did not start"; cat "$dossier/openbox.log"; exit 1; }

QT_QPA_PLATFORM=xcb "$tests" --gtest_filter='PlacementBureau*:CollageBureau*' &
pids+=($!)
wait "${pids[-1]}"
