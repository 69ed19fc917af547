/*
 * Holds the live page, its markup, style and script, as one string constant. The script sends each
 * click, drag, button or typed line through `send` to /api/event, while `poll` asks /api/state
 * about once a second. Both hand the state they get to `show`, which brings the screens, settings,
 * effects and session lists up to date and then dispatches `devicestate` for the inspector's
 * script. `busy` ties the two together: while an event is under way, another is dropped and no new
 * poll is started.
 */
#include "sim/serve/ServePage.h"

namespace sim {

// `show` gives each image the screen's size in points as CSS pixels, so the mouse offsets over it
// are already the points an event wants. The version is part of the frame's address: a new version
// makes a new address and the browser fetches the new picture, while an unchanged one costs no
// request. When a process is gone its entry in `shown` goes with its box; otherwise a process back
// at the same version would get a new image that is never given a source. `devicestate` is
// dispatched last, when the boxes its listeners draw on exist.
const char* const kServePage = R"PAGE(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>lumiqa-sim</title>
<style>
  body { font: 13px system-ui, sans-serif; margin: 16px; background: #f2f2f4; color: #222; }
  #bar button, #bar input { font: inherit; margin-right: 4px; }
  #bar input { width: 22em; }
  #bar .on { background: #3478f6; color: white; }
  #message { min-height: 1.4em; margin: 8px 0; color: #b00; }
  #help { margin: 0 0 8px; padding: 8px; background: white; font-size: 11px; }
  #help:empty { display: none; }
  #main { display: flex; flex-wrap: wrap; gap: 16px; align-items: flex-start; }
  #screens { display: flex; gap: 16px; align-items: flex-start; }
  .screen h2 { font-size: 13px; margin: 0 0 4px; }
  .screen img { display: block; border-radius: 12px; box-shadow: 0 2px 10px #0004; cursor: pointer;
                user-select: none; -webkit-user-drag: none; }
  #side { display: flex; flex-direction: column; gap: 12px; width: 26em; margin-top: 19px; }
  #effects, #said { font-size: 11px; max-height: 20em; }
  table { border-collapse: collapse; background: white; }
  td, th { padding: 2px 8px; border-bottom: 1px solid #ddd; text-align: left; }
  ol { margin: 0; padding-left: 2em; overflow: auto; background: white; overflow-wrap: anywhere; }
</style>
</head>
<body>
<div id="bar">
  <button id="back">Back</button>
  <button id="press">Long press</button>
  <button id="wait">Wait 1 s</button>
  <button id="respring">Respring</button>
  <button id="reset">Reset the device</button>
  <input id="line" placeholder="a session command (help lists them), e.g. launch com.apple.Spotlight">
  <a id="script" href="/api/script" download="session.txt">Script so far</a>
</div>
<div id="message"></div>
<pre id="help"></pre>
<div id="main">
<div id="screens"></div>
<div id="side">
  <div><b>Settings</b> <table id="settings"></table></div>
  <div><b>Effects</b> <ol id="effects"></ol></div>
  <div><b>Session</b> <ol id="said"></ol></div>
</div>
</div>
<script>
"use strict";
let pressNext = false;  // the next click on a screen is a long press
let focused = "com.apple.Preferences";  // the screen "Back" goes to: the last one clicked
const shown = {};       // process -> version shown
let busy = false;

function say(text) { document.getElementById("message").textContent = text || ""; }

async function send(event) {
  if (busy) return;
  busy = true;
  try {
    const reply = await fetch("/api/event", { method: "POST", headers: { "Content-Type": "application/json" },
                                              body: JSON.stringify(event) });
    const body = await reply.json();
    if (!reply.ok) { say(body.error); return; }
    say("");
    document.getElementById("help").textContent = body.help || "";
    show(body);
  } catch (error) {
    say("the device does not answer: " + error);
  } finally {
    busy = false;
  }
}

function screenFor(process) {
  let box = document.getElementById("screen-" + process);
  if (box) return box;
  box = document.createElement("div");
  box.className = "screen";
  box.id = "screen-" + process;
  const title = document.createElement("h2");
  title.textContent = process;
  const image = document.createElement("img");
  image.draggable = false;
  let start = null;
  image.addEventListener("mousedown", (e) => { start = { x: e.offsetX, y: e.offsetY }; e.preventDefault(); });
  image.addEventListener("mouseup", (e) => {
    if (!start) return;
    const dx = e.offsetX - start.x, dy = e.offsetY - start.y;
    const at = { process, x: start.x, y: start.y };
    start = null;
    focused = process;
    if (Math.hypot(dx, dy) > 4) return send({ action: "drag", dx, dy, ...at });
    const action = pressNext ? "press" : "tap";
    pressNext = false;
    document.getElementById("press").classList.remove("on");
    send({ action, ...at });
  });
  box.append(title, image);
  document.getElementById("screens").append(box);
  return box;
}

function show(state) {
  const running = new Set();
  for (const screen of state.processes) {
    running.add(screen.id);
    const image = screenFor(screen.id).querySelector("img");
    image.style.width = screen.width + "px";
    image.style.height = screen.height + "px";
    if (shown[screen.id] !== screen.version) {
      shown[screen.id] = screen.version;
      image.src = "/api/frame?process=" + encodeURIComponent(screen.id) + "&v=" + screen.version;
    }
  }
  for (const box of [...document.querySelectorAll(".screen")]) {
    const process = box.id.slice("screen-".length);
    if (!running.has(process)) { box.remove(); delete shown[process]; }
  }
  const table = document.getElementById("settings");
  table.replaceChildren();
  for (const [key, value] of Object.entries(state.settings)) {
    const row = table.insertRow();
    row.insertCell().textContent = key;
    row.insertCell().textContent = typeof value === "boolean" ? (value ? "on" : "off") : String(value);
    row.dataset.key = key;
  }
  list("effects", state.effects.map((effect) => {
    const { process, kind, launch, ...fields } = effect;
    return process + ": " + kind + " " + JSON.stringify(fields);
  }));
  list("said", state.said);
  document.getElementById("script").textContent = "Script so far (" + state.script + " lines)";
  document.dispatchEvent(new CustomEvent("devicestate", { detail: state }));
}

function list(id, lines) {
  const element = document.getElementById(id);
  if (element.childElementCount === lines.length && element.lastChild?.textContent === lines.at(-1)) return;
  element.replaceChildren(...lines.map((line) => Object.assign(document.createElement("li"), { textContent: line })));
  element.scrollTop = element.scrollHeight;
}

document.getElementById("back").onclick = () => send({ action: "back", process: focused });
document.getElementById("press").onclick = (e) => { pressNext = !pressNext; e.target.classList.toggle("on", pressNext); };
document.getElementById("wait").onclick = () => send({ action: "wait" });
document.getElementById("respring").onclick = () => send({ action: "respring" });
document.getElementById("reset").onclick = () => send({ action: "reset" });
document.getElementById("line").addEventListener("keydown", (e) => {
  if (e.key !== "Enter" || !e.target.value.trim()) return;
  send({ action: "command", line: e.target.value });
  e.target.value = "";
});

async function poll() {
  if (!busy) {
    try {
      const reply = await fetch("/api/state");
      if (reply.ok) show(await reply.json());
    } catch (error) {
      say("the device does not answer: " + error);
    }
  }
  setTimeout(poll, 1000);
}
poll();
</script>
<script src="/inspector.js"></script>
</body>
</html>
)PAGE";

} // namespace sim
