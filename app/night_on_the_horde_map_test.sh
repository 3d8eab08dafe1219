#!/bin/sh
# A day and a night on the survival-size map, as a person runs it: portals open at dusk, the
# waves reach the colony, its defences kill some of them, it is fed at dawn, and the dawn's record
# shows the stock; the same arguments give the same summary.
# Usage: night_on_the_horde_map_test.sh <source folder> <game> [room] [steps]
set -eu
src=$1
game=$2
room=${3:-rm_HordeTest}
steps=${4:-16000}
cd "$src"
if ! grep -Eq "[[:space:]]$room\$" data/index/rooms.tsv; then
  echo "skipped: the game has no room $room yet"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$game" --headless --room "$room" --steps "$steps" >"$out/a" 2>/dev/null &
first=$!
"$game" --headless --room "$room" --steps "$steps" >"$out/b" 2>/dev/null
wait "$first"
grep -v '^instances\.' "$out/a"

fail() {
  echo "FAILED: $1" >&2
  exit 1
}
cmp -s "$out/a" "$out/b" || { diff "$out/a" "$out/b" >&2; fail "two runs gave two summaries"; }
grep -q '^hash = ' "$out/a" || fail "the run did not finish"
# The record after a dusk's line holds the portals that night opened.
grep -Eq '^dayChange\.[0-9]+ = dusk at step ' "$out/a" || fail "no dusk"
grep -Eq '^dayChange\.[0-9]+\.portalsOpened = [1-9]' "$out/a" || fail "no portal opened at dusk"
grep -Eq '^dayChange\.[0-9]+ = dawn at step ' "$out/a" || fail "no dawn"
# The colony is fed for its night: the first dawn finds food enough for every head.
grep -E '^dayChange\.[0-9]+ = dawn at step ' "$out/a" | head -n 1 | grep -Eq ', famine 0$' ||
  fail "the colony starved at the first dawn"
grep -Eq '^dayChange\.[0-9]+\.stock = .*food [0-9]' "$out/a" || fail "no stock at dawn"
grep -Eq '^dayChange\.[0-9]+\.lost = [0-9]+ structures, [0-9]+ units$' "$out/a" ||
  fail "no losses at dawn"
# The waves reached the colony: they wore down at least one of its structures.
grep -Eq '^dayChange\.[0-9]+\.lost = [1-9][0-9]* structures' "$out/a" ||
  fail "no wave reached the colony"
grep -Eq '^dayChange\.[0-9]+\.kills = [1-9]' "$out/a" || fail "no enemy killed by dawn"
echo "the same summary twice, with a night's portals, kills, losses and stock at dawn"
