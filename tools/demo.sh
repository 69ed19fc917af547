#!/usr/bin/env bash
# The demo: a device session. SpringBoard's surfaces (the home screen, the cover sheet, Control
# Center, an icon's context menu, ...) are drawn as a new user first sees them (no settings
# written, tweak idle); then, in the Settings app, the Lumiqa pane is opened at
# "prefs:root=Lumiqa" and the glass is chosen by touch — the master switch (which resprings
# SpringBoard) and every surface switch on its section page, which SpringBoard follows through
# the change notification. Each pane page is drawn as it is shown, and then every SpringBoard
# surface again. Spotlight (its search screen, the keyboard and a result's menu) and the Home
# control service (its tiles over Control Center's backdrop) are drawn at both ends too, as
# each starts with the settings of that moment. Writes out/index.html (and out/gallery.json):
# each surface before and after, where they differ, and the pane's pages.
set -euo pipefail

sim=${SIM:-build/bin/lumiqa-sim}
gallery=${GALLERY:-build/bin/lumiqa-gallery}
out=${OUT:-out}
root="$out/device-root"
settings="com.apple.Preferences"

rm -rf "$out"
mkdir -p "$out/pane"
"$sim" root init "$root" >/dev/null

"$sim" run com.apple.springboard --root "$root" --png "$out/before" --json "$out/before.json" 2>"$out/before.log"
"$sim" run com.apple.Spotlight --root "$root" --png "$out/before-spotlight" --json "$out/before-spotlight.json" \
  2>"$out/before-spotlight.log"
"$sim" run com.apple.Home.HomeControlService --root "$root" --png "$out/before-homecontrol" \
  2>"$out/before-homecontrol.log"

# A person's choices, page by page: the section page's row label, then its switches, each
# named by its row's title as the page shows it and checked once it has slid on.
pages=("Home Screen:Icons,Widgets,Dock,App Library,Folders"
       "Lock Screen:Notifications,Quick Actions"
       "Applications:Context Menus,Spotlight")
{
  echo "launch com.apple.springboard"
  echo "launch $settings prefs:root=Lumiqa"
  echo "png $settings $out/pane/root.png"
  echo "dump $settings $out/pane/root.json"
  # The master switch: it writes "enabled" and resprings SpringBoard 1.25 s later, which
  # reopens the pane.
  echo "tap $settings LMQSwitch-1"
  echo "wait 1.5"
  for page in "${pages[@]}"; do
    title=${page%%:*}
    echo "tap $settings \"$title\""
    IFS=, read -ra switches <<<"${page#*:}"
    for switch in "${switches[@]}"; do
      echo "toggle $settings \"$switch\""
      echo "wait 0.4" # the switch slides, then the pane writes and notifies
      echo "expect $settings \"$switch\" on true"
    done
    if [[ $title == "Home Screen" ]]; then
      # The icon glass a point rounder: the stepper's minus, written as a person types it.
      echo "tap $settings -"
      echo "expect $settings \"Icon Radius\" value 21"
    fi
    echo "png $settings \"$out/pane/${title// /-}.png\""
    echo "dump $settings \"$out/pane/${title// /-}.json\""
    echo "back $settings"
  done
  # The Effects page, and its shadow colour's picker (the row's round button).
  echo "tap $settings Effects"
  echo "png $settings $out/pane/Effects.png"
  echo "dump $settings $out/pane/Effects.json"
  echo "tap $settings \"@343,609\""
  echo "tap $settings \"@286,206\"" # a blue swatch: the inner shadows' colour, no notification
  echo "png $settings $out/pane/colour-picker.png"
  echo "dump $settings $out/pane/colour-picker.json"
  echo "tap $settings \"@359,88\"" # the picker's close button
  echo "back $settings"
  echo "tap $settings About"
  echo "png $settings $out/pane/About.png"
  echo "dump $settings $out/pane/About.json"
  echo "back $settings"
  # The reset question, answered No.
  echo "tap $settings \"Reset All Settings\""
  echo "png $settings $out/pane/reset-alert.png"
  echo "dump $settings $out/pane/reset-alert.json"
  echo "alert $settings No"
  echo "layout com.apple.springboard"
  echo "png com.apple.springboard $out/pane/springboard-live.png"
} >"$out/demo-session.txt"
"$sim" session --root "$root" --script "$out/demo-session.txt" >"$out/session.log"

# Every surface again, as the home screen now shows them.
"$sim" run com.apple.springboard --root "$root" --png "$out/after" --json "$out/after.json" 2>"$out/after.log"
"$sim" run com.apple.Spotlight --root "$root" --png "$out/after-spotlight" --json "$out/after-spotlight.json" \
  2>"$out/after-spotlight.log"
"$sim" run com.apple.Home.HomeControlService --root "$root" --png "$out/after-homecontrol" \
  2>"$out/after-homecontrol.log"
"$sim" defaults read com.dravik.lumiqa --root "$root" >"$out/settings.txt"

# The page: every surface in the order a person meets it, in words, before and after, with its
# difference map and magnified crops where the two differ most; the manifest lists them all.
"$gallery" page "$out"

echo "Open $out/index.html to see each surface before and after and the pane ($out/gallery.json lists them;" \
  "reports: $out/before.json, $out/after.json, $out/before-spotlight.json, $out/after-spotlight.json)."
