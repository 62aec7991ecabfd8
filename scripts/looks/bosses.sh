#!/usr/bin/env bash
# Plays the first boss quest from a store prepared at quest 19 (with the three upgrades bought
# out, as a player who got that far would have) and takes the screenshots of the boss fight,
# the minimap, the full-screen map and an ambush.
#   scripts/looks/bosses.sh [OUT_DIR]      (default /tmp/frostpaw-looks)
# Needs the release build. The ambush shot plays three minutes of game time in a window under
# Xvfb, which takes a quarter of an hour with software drawing.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-/tmp/frostpaw-looks}
game=build/release/app/frostpaw
looks=scripts/looks
mkdir -p "$out"

# A fresh store at quest 19. "currentQuestIndex" and the upgrades are plain keys.
prepare() {
  rm -rf "$1" && mkdir -p "$1"
  "$game" --headless --frames 1 --data-dir "$1" >/dev/null
  sqlite3 "$1/prefs.sqlite3" "
    INSERT OR REPLACE INTO prefs VALUES ('currentQuestIndex', 'int', 19);
    INSERT OR REPLACE INTO prefs VALUES ('upgradeItem_kStrength', 'float', 0.99);
    INSERT OR REPLACE INTO prefs VALUES ('upgradeItem_kAttack', 'float', 0.99);
    INSERT OR REPLACE INTO prefs VALUES ('upgradeItem_kStamina', 'float', 0.99);"
}
window() { xvfb-run -a -s "-screen 0 1280x720x24" "$game" --seed 3 "$@"; }

prepare "$out/fight"
"$game" --headless --seconds 60 --seed 3 --data-dir "$out/fight" --script $looks/mammoth-fight.txt
echo "store after the fight:"
"$game" --dump-prefs --data-dir "$out/fight"
echo

prepare "$out/shot"
window --data-dir "$out/shot" --script $looks/mammoth-fight.txt --screenshot "$out/boss-fight.png" --at 58
prepare "$out/shot"
window --data-dir "$out/shot" --script $looks/full-map.txt --screenshot "$out/full-map.png" --at 21
prepare "$out/shot"
window --data-dir "$out/shot" --script $looks/ambush.txt --screenshot "$out/ambush.png" --at 182
echo "screenshots in $out"
