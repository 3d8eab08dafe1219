#!/bin/sh
# A day and a night on one survival map, as a person starts it: night falls at dusk, the map's
# portal limit opens its portals (one on the endless maps, none elsewhere), day breaks again with
# the colony fed and the commander alive.
# A map whose waves would find the commander where he starts is played with its night replay
# (data/replays), in which he walks out of their way before dusk, as a player would.
# Usage: survival_map_night_test.sh <game> <source folder> <room> <portals at dusk> [replay] [steps]
# (a replay named by its file in data/replays, or by a path from /)
set -eu
game=$1
src=$2
room=$3
portals=$4
replay=${5:-}
steps=${6:-12000}
out=$(mktemp)
user=$(mktemp -d)
trap 'rm -rf "$out" "$user"' EXIT
input=
case $replay in
"") ;;
/*) input="--input $replay" ;;
*) input="--input $src/data/replays/$replay" ;;
esac
# shellcheck disable=SC2086 # no replay, no argument
"$game" --headless --room "$room" --steps "$steps" --user-dir "$user" $input >"$out" 2>/dev/null
grep -v '^instances\.' "$out"

fail() {
  echo "FAILED: $1" >&2
  exit 1
}
grep -q "^room = $room\$" "$out" || fail "the run did not start in $room"
if grep -q 'is not there' "$user/debug.log" 2>/dev/null; then
  grep 'is not there' "$user/debug.log" >&2
  fail "a click of the replay missed its control"
fi
grep -q '^hash = ' "$out" || fail "the run did not finish"
# The first turn of the day is the dusk, the second the dawn after it.
grep -Eq '^dayChange\.1 = dusk at step [0-9]+$' "$out" || fail "no dusk"
grep -q "^dayChange\.1\.portalsOpened = $portals\$" "$out" ||
  fail "the night did not open $portals portal(s)"
grep -Eq '^dayChange\.2 = dawn at step [0-9]+, ' "$out" || fail "no dawn after the night"
grep -q '^Level = 1$' "$out" || fail "the dawn was not counted"
grep -E '^dayChange\.2 = dawn' "$out" | grep -Eq ', famine 0$' || fail "the colony starved at dawn"
grep -q '^gameOver = 0$' "$out" || fail "the game was lost in the night"
echo "$room: the night came and went, $portals portal(s) opened, the colony fed at dawn"
