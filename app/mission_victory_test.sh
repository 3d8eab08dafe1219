#!/bin/sh
# A mission won, or a survival map held through its first night, by its replay of a player's keys
# and clicks, played by the optimised game.
# A mission's run must end in the room the win's continue button opens, with the progress file
# recording it; a survival map's must see dusk and dawn with the colony standing and fed. The
# campaign's last mission unlocks nothing: its continue button leads to the main menu, and the
# progress file the player had before it is left as it was.
# With a shift, the replay is played as a player who hesitates: from his first quiet moment (a
# step at which he starts something with no key or button held down) at or past that fraction of
# the way from his first input after the briefing to his last, every later input comes 10 steps
# late.
# A replay that wins only by its exact timing fails here.
# Usage: mission_victory_test.sh <game> <source folder> <room> <replay> <steps>
#                                <next room | end=MENU ROOM | dawn=PORTALS>
#                                [shift, in percent of the replay's length]
set -eu
game=$1
src=$2
room=$3
replay=$src/data/replays/$4
steps=$5
expect=$6
shift_at=${7:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $1" >&2
  exit 1
}
[ -f "$replay" ] || fail "there is no replay $replay"
[ -x "$game" ] || fail "there is no game $game"

played=$replay
if [ -n "$shift_at" ]; then
  played=$work/shifted.txt
  # Two passes over the replay: the first lists the quiet moments after the briefing's key, the
  # second holds back everything from the chosen one on.
  awk -v percent="$shift_at" '
    function quiet(k) { for (k in held) return 0; return 1 }
    /^@[0-9]+ / {
      n = substr($1, 2) + 0
      if (n != prev) {
        if (NR == FNR && ++lines > 1 && quiet()) moments[++count] = n
        last = n
        if (NR != FNR && !late && n == from) late = 1
      }
      prev = n
      if ($2 == "key" && $3 == "down") held["k" $4] = 1
      if ($2 == "key" && $3 == "up") delete held["k" $4]
      if ($2 == "press") held["b" $3] = 1
      if ($2 == "release") delete held["b" $3]
      if (late) $1 = "@" (n + 10)
    }
    NR != FNR { print }
    NR != FNR && FNR == 1 {
      if (count == 0) exit 3
      at = moments[1] + int((last - moments[1]) * percent / 100)
      for (i = count; i >= 1 && moments[i] >= at; --i) from = moments[i]
      for (k in held) delete held[k]
      prev = -1
    }
    END { if (!late) exit 3; print "# held back 10 steps from step " from }
  ' "$replay" "$replay" >"$played" || fail "the replay has no quiet moment to hold back from"
  echo "$(tail -n 1 "$played" | sed 's/^# //')"
  steps=$((steps + 10))
fi

case $expect in
dawn=*)
  # The night's own checks: dusk, the portals it opens, dawn with the colony fed; and the colony
  # the player built up still stands: its town shelter did not fall.
  sh "$src/app/survival_map_night_test.sh" "$game" "$src" "$room" "${expect#dawn=}" "$played" "$steps" \
    >"$work/out" || { cat "$work/out"; exit 1; }
  cat "$work/out"
  ! grep -q '^lost\.obj_TownHall = ' "$work/out" || fail "the town shelter fell in the night"
  exit
  ;;
esac

user=$work/user
mkdir "$user"
final=
case $expect in
end=*)
  # The last mission: the player comes to it with the whole campaign open.
  expect=${expect#end=}
  final=1
  printf '[missions]\r\n' >"$user/ThreskedCampaign.ini"
  for m in P01M02 P01M03 P01M04 P02M01 P02M02 P02M03 P02M04 P03M01 P03M02 P03M03 P03M04 \
    P04M01 P04M02 P04M03 P05M01 P05M02 P05M03 P05M04; do
    printf 'rm_%s="1.000000"\r\n' "$m" >>"$user/ThreskedCampaign.ini"
  done
  cp "$user/ThreskedCampaign.ini" "$work/campaign.before"
  ;;
esac
"$game" --headless --room "$room" --steps "$steps" --user-dir "$user" --input "$played" \
  >"$work/out" 2>/dev/null || fail "the game stopped with an error"
grep -v '^instances\.' "$work/out"
grep -q '^hash = ' "$work/out" || fail "the run did not finish"
if grep -q 'is not there' "$user/debug.log"; then
  grep 'is not there' "$user/debug.log" >&2
  fail "a click missed its control"
fi
if [ -n "$final" ]; then
  # The main menu has no game controller to tell; a lost game would have stayed in the room.
  ! grep -q '^gameOver = [^0]' "$work/out" || fail "the mission was lost"
else
  grep -q '^gameOver = 0$' "$work/out" || fail "the mission was lost"
fi
grep -q "^room = $expect\$" "$work/out" || fail "the run did not end in $expect"
if [ -n "$final" ]; then
  cmp -s "$work/campaign.before" "$user/ThreskedCampaign.ini" ||
    fail "the last mission's win changed the progress file: $(cat "$user/ThreskedCampaign.ini")"
  echo "$room: won, the continue button led to $expect and the progress file is as it was"
  exit
fi
# The progress file: the mission's win opened the next one.
tr -d '\r' <"$user/ThreskedCampaign.ini" >"$work/campaign" 2>/dev/null ||
  fail "no progress file was written"
awk -v next_room="$expect" '
  /^\[/ { in_missions = ($0 == "[missions]") }
  in_missions && index($0, next_room "=") == 1 { found = 1 }
  END { exit !found }
' "$work/campaign" || fail "the progress file does not record $expect: $(cat "$work/campaign")"
echo "$room: won, the progress file records $expect"
