#!/usr/bin/env bash
# The demo: a device session. SpringBoard's surfaces (the home screen, the cover sheet, Control
# Center, an icon's context menu, ...) are drawn as a new user first sees them (no settings
# written, tweak idle); then, in the Settings app, the Lumiqa pane is opened at
# "prefs:root=Lumiqa" and the glass is chosen by touch — the master switch (which resprings
# SpringBoard) and every surface switch on its section page, which SpringBoard follows through
# the change notification. Each pane page is drawn as it is shown, and then every SpringBoard
# surface again. Spotlight (its search screen, the keyboard and a result's menu) and the Home
# control service (its tiles over Control Center's backdrop) are drawn at both ends too, as
# each starts with the settings of that moment. Writes out/index.html with the
# pane's pages and each surface before and after.
set -euo pipefail

sim=${SIM:-build/bin/lumiqa-sim}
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

{
  cat <<'HTML'
<!doctype html>
<html lang="en">
<meta charset="utf-8">
<title>Lumiqa: the pane, and SpringBoard's and Spotlight's surfaces before and after</title>
<style>
  body { font: 15px/1.4 system-ui, sans-serif; margin: 2rem; background: #f4f4f6; color: #222; }
  h2 { margin-top: 2.5rem; }
  .pair, .row { display: flex; gap: 2rem; align-items: flex-start; flex-wrap: wrap; }
  figure { margin: 0; }
  img { max-height: 80vh; max-width: 42vw; border-radius: 12px; box-shadow: 0 2px 12px rgba(0,0,0,.25); }
  .row img { max-width: 22vw; }
  figcaption { text-align: center; margin-top: .5rem; color: #555; }
  code, pre { background: #e6e6ea; padding: 0 .3em; border-radius: 4px; }
</style>
<h1>Lumiqa: the pane, and SpringBoard's and Spotlight's surfaces before and after</h1>
HTML
  echo "<p>Before: a fresh device, nothing written to <code>com.dravik.lumiqa</code>. Then, in a device"
  echo "session, the Settings app opens the Lumiqa pane and every choice is made by a tap in it"
  echo "(<a href=\"demo-session.txt\">the session's script</a>, <a href=\"session.log\">what each step did</a>)."
  echo "The settings the pane wrote:</p><pre>"
  sed 's/&/\&amp;/g; s/</\&lt;/g' "$out/settings.txt"
  echo "</pre><h2>The pane</h2><div class=\"row\">"
  for page in root Home-Screen Lock-Screen Applications Effects colour-picker About reset-alert springboard-live; do
    [ -f "$out/pane/$page.png" ] || continue
    caption=${page//-/ }
    [ -f "$out/pane/$page.json" ] && caption="$caption (<a href=\"pane/$page.json\">dump</a>)"
    echo "<figure><img src=\"pane/$page.png\" alt=\"$page\"><figcaption>$caption</figcaption></figure>"
  done
  echo "</div>"
  # SpringBoard's surfaces, then Spotlight's and the Home control service's (their own folders:
  # their windows are named apart).
  for before in "$out"/before/*.png "$out"/before-spotlight/*.png "$out"/before-homecontrol/*.png; do
    name=$(basename "$before" .png)
    folder=$(basename "$(dirname "$before")")
    after=${folder/before/after}
    echo "<h2>$name</h2><div class=\"pair\">"
    echo "<figure><img src=\"$folder/$name.png\" alt=\"$name before\"><figcaption>before</figcaption></figure>"
    if [ -f "$out/$after/$name.png" ]; then
      echo "<figure><img src=\"$after/$name.png\" alt=\"$name after\"><figcaption>after</figcaption></figure>"
    fi
    echo "</div>"
  done
  echo "</html>"
} >"$out/index.html"

echo "Open $out/index.html to see the pane and each surface before and after (reports: $out/before.json, $out/after.json," \
  "$out/before-spotlight.json, $out/after-spotlight.json)."
