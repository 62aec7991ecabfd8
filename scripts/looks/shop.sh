#!/usr/bin/env bash
# Looks at the shop: grants points and craft items to a fresh data folder, buys a strength step,
# crafts the fireball and buys its charges, buys the arctic fox
# and a tattoo, starts a game with them and opens the in-game upgrades panel. Screenshots and
# the stored progress after each step go to OUT (default /tmp/shop-looks).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-/tmp/shop-looks}
bin=build/release/app
looks=scripts/looks
rm -rf "$out" && mkdir -p "$out/data"
shot() {  # NAME SCRIPT AT
  xvfb-run -a -s "-screen 0 1280x720x24" "$bin/frostpaw" --data-dir "$out/data" --seed 3 \
    --script "$looks/$2" --screenshot "$out/$1.png" --at "$3" > "$out/$1.log" 2>&1
  "$bin/frostpaw" --data-dir "$out/data" --dump-prefs > "$out/$1.prefs.json"
}
# Points, the fireball's three items and one of the ice ball's.
"$bin/frostpaw_grant_points" "$out/data" 6000 kFireBook kFirePotion kFireMushroom kIceBook
"$bin/frostpaw" --data-dir "$out/data" --dump-prefs > "$out/start.prefs.json"
shot upgrades shop-upgrades.txt 2.5
shot crafting shop-crafting.txt 1.5
shot crafted shop-craft-buy.txt 4.5
shot editor shop-editor.txt 7
shot editor-locked shop-editor-locked.txt 3
shot play shop-play.txt 9.5
shot panel shop-play.txt 11
ls "$out"
