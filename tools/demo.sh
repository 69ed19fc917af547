#!/usr/bin/env bash
# The demo: the home screen, the cover sheet, Control Center and an icon's context menu as a new
# user first sees them (no settings written, tweak idle), then after choosing the glass look in
# the settings pane (master switch and every surface switch on) and restarting the home screen.
# Writes out/index.html with each surface before and after.
set -euo pipefail

sim=${SIM:-build/bin/lumiqa-sim}
out=${OUT:-out}
root="$out/device-root"

rm -rf "$out"
mkdir -p "$out"
"$sim" root init "$root" >/dev/null

"$sim" run com.apple.springboard --root "$root" --png "$out/before" --json "$out/before.json" 2>"$out/before.log"

# What a user switches on in the pane. The pane stores switches as booleans.
settings=(enabled iconEffects widgetEffects dockEffects notificationEffects quickActionEffects
          libraryEffects folderEffects spotlightEffects menuEffects)
for key in "${settings[@]}"; do
  "$sim" defaults write com.dravik.lumiqa "$key" -bool YES --root "$root"
done

# "enabled" takes effect when the home screen starts again: a new host process.
"$sim" run com.apple.springboard --root "$root" --png "$out/after" --json "$out/after.json" 2>"$out/after.log"

{
  cat <<'HTML'
<!doctype html>
<html lang="en">
<meta charset="utf-8">
<title>Lumiqa: the home screen, the cover sheet, Control Center and a context menu before and after</title>
<style>
  body { font: 15px/1.4 system-ui, sans-serif; margin: 2rem; background: #f4f4f6; color: #222; }
  h2 { margin-top: 2.5rem; }
  .pair { display: flex; gap: 2rem; align-items: flex-start; }
  figure { margin: 0; }
  img { max-height: 80vh; max-width: 42vw; border-radius: 12px; box-shadow: 0 2px 12px rgba(0,0,0,.25); }
  figcaption { text-align: center; margin-top: .5rem; color: #555; }
  code { background: #e6e6ea; padding: 0 .3em; border-radius: 4px; }
</style>
<h1>Lumiqa: the home screen, the cover sheet, Control Center and a context menu before and after</h1>
HTML
  echo "<p>Before: a fresh device, nothing written to <code>com.dravik.lumiqa</code>. After: the settings below"
  echo "written as the pane does, and the home screen restarted.</p><ul>"
  for key in "${settings[@]}"; do echo "<li><code>$key</code> = YES</li>"; done
  echo "</ul><p>Numbers keep their defaults: iconRadius 22, blurRadius 6, blurSaturation 10, shadowRadius 2,"
  echo "shadowOpacity 5, shadowColor white at alpha 0.25.</p>"
  for before in "$out"/before/*.png; do
    name=$(basename "$before" .png)
    echo "<h2>$name</h2><div class=\"pair\">"
    echo "<figure><img src=\"before/$name.png\" alt=\"$name before\"><figcaption>before</figcaption></figure>"
    if [ -f "$out/after/$name.png" ]; then
      echo "<figure><img src=\"after/$name.png\" alt=\"$name after\"><figcaption>after</figcaption></figure>"
    fi
    echo "</div>"
  done
  echo "</html>"
} > "$out/index.html"

echo "Open $out/index.html to see each surface before and after (reports: $out/before.json, $out/after.json)."
