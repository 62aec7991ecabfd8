#!/bin/sh
# --dump-prefs must leave the data folder exactly as it was: no file created, moved or written,
# for a sound save, a damaged one, and a folder that does not exist.
set -eu
frostpaw=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
data=$work/data

"$frostpaw" --headless --frames 2 --seed 1 --data-dir "$data" >/dev/null 2>&1

state() {
    ls -la --time-style=full-iso "$data" | grep -v " \.\.$"
    sha256sum "$data"/*
}

check_unchanged() {
    state >"$work/before"
    "$frostpaw" --dump-prefs --data-dir "$data" >"$work/dump" 2>"$work/stderr"
    state >"$work/after"
    if ! cmp -s "$work/before" "$work/after"; then
        echo "--dump-prefs changed the folder ($1):"
        diff "$work/before" "$work/after" || true
        exit 1
    fi
    grep -q '"QualityKey":2' "$work/dump" || { echo "no progress in the dump ($1)"; cat "$work/dump"; exit 1; }
}

check_unchanged "sound save"

# A header SQLite refuses: schema format 5 at byte 47.
printf '\005' | dd of="$data/prefs.sqlite3" bs=1 seek=47 conv=notrunc 2>/dev/null
check_unchanged "damaged save"
grep -q "damaged" "$work/stderr" || { echo "the damage is not mentioned"; exit 1; }

"$frostpaw" --dump-prefs --data-dir "$work/missing" >"$work/dump"
[ "$(cat "$work/dump")" = "{}" ] || { echo "a missing folder does not dump as {}"; exit 1; }
[ ! -e "$work/missing" ] || { echo "--dump-prefs created the data folder"; exit 1; }
echo "dump-prefs changed nothing"
