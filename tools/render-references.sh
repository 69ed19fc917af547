#!/usr/bin/env bash
# Draws every surface of the demo's gallery at scale 1, before the glass (a fresh device) and
# after it (every switch on), and holds the drawings against the references in
# tests/sim/render/reference/ ("check"), or makes them the references ("update", what
# `make references` runs when a change to how a surface looks is meant).
#
# Usage: render-references.sh check|update BIN_DIR WORK_DIR
#   BIN_DIR holds lumiqa-sim and lumiqa-gallery; WORK_DIR (made afresh) receives the drawings,
#   and for each mismatch the actual drawing and its difference map in WORK_DIR/failures/.
set -euo pipefail

if [[ $# -ne 3 || ( $1 != check && $1 != update ) ]]; then
  echo "usage: $0 check|update BIN_DIR WORK_DIR" >&2
  exit 2
fi
mode=$1
sim=$2/lumiqa-sim
gallery=$2/lumiqa-gallery
work=$3
references="$(cd "$(dirname "$0")/.." && pwd)/tests/sim/render/reference"
root="$work/device-root"

rm -rf "$work"
mkdir -p "$work/drawn"
"$sim" root init "$root" >/dev/null
# Scale 1 keeps the references small; the surfaces are laid out in points all the same.
profile="$root/System/Library/CoreServices/DeviceProfile.plist"
sed -i '/<key>ScreenScale<\/key>/{n;s|<real>[^<]*</real>|<real>1</real>|}' "$profile"
grep -q '<real>1</real>' "$profile"

draw() {
  local state=$1
  "$sim" run com.apple.springboard --root "$root" --png "$work/drawn/$state" 2>"$work/$state.log"
  "$sim" run com.apple.Spotlight --root "$root" --png "$work/drawn/$state-spotlight" 2>>"$work/$state.log"
  "$sim" run com.apple.Home.HomeControlService --root "$root" --png "$work/drawn/$state-homecontrol" \
    2>>"$work/$state.log"
}

draw before
for key in enabled iconEffects widgetEffects dockEffects notificationEffects quickActionEffects \
  libraryEffects folderEffects spotlightEffects menuEffects; do
  "$sim" defaults write com.dravik.lumiqa "$key" -bool YES --root "$root"
done
"$sim" defaults write com.dravik.lumiqa iconRadius -int 21 --root "$root"
draw after

if [[ $mode == update ]]; then
  "$gallery" update "$work/drawn" "$references"
  echo "references refreshed in $references"
else
  "$gallery" check "$work/drawn" "$references" "$work/failures"
fi
