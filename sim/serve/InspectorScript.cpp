/*
 * Holds, as one string constant, a browser script that runs in a closure and keeps its state in
 * variables its functions share. Data comes in by the page's `devicestate` event: `refresh` has
 * `readReports` fetch each process's report, `index` turn it into nodes with screen rectangles,
 * and `render` draw the panel. Control comes in by pointer, wheel and keys: `point` and `step`
 * move `hover`, `choose` sets `chosen`, and `inspectChosen` fills `entry`, which the panel's
 * tables are made from. The script uses the page's `reset` and `screens` elements, its `screen-`
 * boxes and its function `say`, so it must run after the page's own script.
 */
#include "sim/serve/InspectorScript.h"

namespace sim {

const char* const kInspectorScript = R"SCRIPT("use strict";
(() => {
const style = document.createElement("style");
style.textContent = `
  #bar #inspect.on { background: #e8590c; color: white; }
  body.inspecting .screen img { cursor: crosshair; }
  .screen { position: relative; }
  .inspect-box { position: absolute; pointer-events: none; box-sizing: border-box; }
  .inspect-box.hover { border: 2px solid #e8590c; background: #e8590c1f; }
  .inspect-box.chosen { border: 2px dashed #3478f6; }
  .inspect-box span { position: absolute; left: -2px; bottom: 100%; padding: 0 3px; font-size: 10px;
                      white-space: nowrap; color: white; background: #e8590c; }
  .inspect-box.chosen span { background: #3478f6; }
  #inspector { width: 34em; margin-top: 19px; padding: 6px 8px; background: white; font-size: 11px; }
  #inspector h3 { font-size: 12px; margin: 6px 0 2px; }
  #inspector .hint { color: #666; }
  #inspect-tree { max-height: 20em; overflow: auto; font: 10px ui-monospace, monospace; }
  #inspect-tree details > :not(summary), #inspect-tree .leaf { margin-left: 1.2em; }
  #inspect-tree .leaf { padding-left: 0.9em; }
  #inspect-tree .node { cursor: pointer; }
  #inspect-tree .node.selected, #inspect-tree .node.selected span { background: #3478f6; color: white; }
  #inspect-tree .layer { color: #666; }
  .added { color: #e8590c; margin-left: 0.5em; }
  .changed { color: #2b8a3e; margin-left: 0.5em; }
  #inspector ol, #inspector ul { font: 10px ui-monospace, monospace; max-height: none; padding-left: 1.6em; }
  #inspector table { font: 10px ui-monospace, monospace; width: 100%; }
  #inspector td { vertical-align: top; overflow-wrap: anywhere; }
  #inspect-props tr.touched td:first-child { color: #2b8a3e; font-weight: bold; }
  #inspector .id { color: #3478f6; cursor: pointer; text-decoration: underline; }
`;
document.head.append(style);

const button = Object.assign(document.createElement("button"), { id: "inspect", textContent: "Inspect" });
document.getElementById("reset").after(button);
const panel = Object.assign(document.createElement("div"), { id: "inspector", hidden: true });
panel.innerHTML = `<b>Inspector</b> <span class="hint">pointer over a screen: the deepest view; wheel or
  \u2191 \u2193: its superviews and back; click: select it</span>
  <h3 id="inspect-title"></h3><div id="inspect-tree"></div><div id="inspect-entry"></div>`;
document.getElementById("screens").after(panel);

let inspecting = false;
let latest = null;        // the device's state as last shown
let fingerprint = "";     // of the state the reports were read at
let refreshing = false;   // reports are being read
let again = false;        // a newer state came meanwhile
const reports = {};       // process -> { nodes: id -> node, windows, screen: windows front first }
let hover = null;         // { process, chain: [deepest, ..., window], step }
let chosen = null;        // { process, id }
let entry = null;         // what the inspector shows of the chosen view or layer
const opened = new Set(); // ids whose branch of the tree is open
let offBesideOn = false;

const element = (tag, properties = {}, ...children) => {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
};
const text = (value) => (typeof value === "string" ? value : JSON.stringify(value));

// Every view and layer of a report with its rectangle in points of the screen; a view's frame
// is in its superview's bounds, a layer's in its superlayer's.
function index(report) {
  const nodes = new Map();
  const add = (item, kind, parent, x, y) => {
    const node = { item, kind, parent, rect: [x + item.frame[0], y + item.frame[1], item.frame[2], item.frame[3]],
                   children: [], layers: [] };
    nodes.set(item.id, node);
    return node;
  };
  const layers = (layer, owner, x, y) => {
    for (const sublayer of layer.sublayers || []) {
      const node = add(sublayer, "layer", owner, x - layer.bounds[0], y - layer.bounds[1]);
      owner.layers.push(node);
      layers(sublayer, node, node.rect[0], node.rect[1]);
    }
  };
  const view = (item, parent, x, y) => {
    const node = add(item, "view", parent, x, y);
    if (item.layer) layers(item.layer, node, node.rect[0], node.rect[1]);
    for (const subview of item.subviews || [])
      node.children.push(view(subview, node, node.rect[0] - item.bounds[0], node.rect[1] - item.bounds[1]));
    return node;
  };
  const windows = report.windows.map((window) => view(window, null, 0, 0));
  const drawn = report.process.screenWindows || windows.map((window) => window.item.id);
  return { nodes, windows, screen: drawn.map((id) => nodes.get(id)).filter(Boolean).reverse() };
}

const isShown = (node) => !node.item.hidden && !(node.item.alpha <= 0);
const holds = (rect, x, y) => x >= rect[0] && y >= rect[1] && x < rect[0] + rect[2] && y < rect[1] + rect[3];

// The deepest shown view at the point, whether or not it takes touches; later subviews lie in front.
function deepest(node, x, y) {
  if (!isShown(node) || !holds(node.rect, x, y)) return null;
  for (let i = node.children.length - 1; i >= 0; --i) {
    const hit = deepest(node.children[i], x, y);
    if (hit) return hit;
  }
  return node;
}

function viewAt(process, x, y) {
  for (const window of reports[process]?.screen || []) {
    const hit = deepest(window, x, y);
    if (hit) return hit;
  }
  return null;
}

const nodeOf = (process, id) => reports[process]?.nodes.get(id);
const hovered = () => (hover ? hover.chain[hover.step] : null);

function outline(process, node, kind) {
  for (const box of [...document.querySelectorAll(".inspect-box." + kind)]) {
    if (!node || box.parentElement.id !== "screen-" + process) box.remove();
  }
  const screen = node && document.getElementById("screen-" + process);
  if (!screen) return;
  let box = screen.querySelector(".inspect-box." + kind);
  if (!box) {
    box = element("div", { className: "inspect-box " + kind }, element("span"));
    screen.append(box);
  }
  const image = screen.querySelector("img");
  const [x, y, width, height] = node.rect;
  Object.assign(box.style, { left: image.offsetLeft + x + "px", top: image.offsetTop + y + "px",
                             width: width + "px", height: height + "px" });
  box.dataset.id = node.item.id;
  box.firstChild.textContent = node.item.class + " " + node.item.id;
}

function showOutlines() {
  outline(hover?.process, inspecting ? hovered() : null, "hover");
  outline(chosen?.process, inspecting && chosen ? nodeOf(chosen.process, chosen.id) : null, "chosen");
}

function step(by) {
  if (!hover) return;
  hover.step = Math.max(0, Math.min(hover.chain.length - 1, hover.step + by));
  showOutlines();
}

// Follows the pointer over a screen; keeps the steps out when it stays over the same view.
function point(process, x, y) {
  const hit = viewAt(process, x, y);
  if (!hit) { hover = null; return showOutlines(); }
  if (hover?.process === process && hover.chain[0] === hit) return;
  const chain = [];
  for (let node = hit; node; node = node.parent) chain.push(node);
  hover = { process, chain, step: 0, x, y };
  showOutlines();
}

async function choose(process, node) {
  if (!node) return;
  chosen = { process, id: node.item.id };
  for (let open = node; open; open = open.parent) opened.add(open.item.id); // it and what holds it
  await inspectChosen();
  render(true);
}

// A view's entry comes from the process (as `inspect` gives it); a layer's from the report.
async function inspectChosen() {
  const node = chosen && nodeOf(chosen.process, chosen.id);
  if (!node) { chosen = null; entry = null; return; }
  if (node.kind === "layer") {
    const { sublayers, ...layer } = node.item;
    entry = { ...layer, frameInWindow: node.rect, changedBy: layer.changedBy || [], changedInside: [] };
    return;
  }
  const reply = await fetch("/api/inspect?process=" + encodeURIComponent(chosen.process) +
                            "&target=" + encodeURIComponent(chosen.id));
  const body = await reply.json();
  if (!reply.ok) { say(body.error); return; }
  entry = body;
}

// After each event (the script grew, a screen was drawn again) the reports are read again.
async function refresh() {
  if (!inspecting || !latest) return;
  if (refreshing) { again = true; return; }
  refreshing = true;
  try {
    do {
      again = false;
      await readReports(latest);
    } while (again && inspecting);
  } catch (error) {
    say("the inspector could not read the device: " + error);
  } finally {
    refreshing = false;
  }
}

async function readReports(state) {
  const print = JSON.stringify([state.script, state.processes.map((screen) => [screen.id, screen.version])]);
  if (print === fingerprint) return;
  for (const process of Object.keys(reports)) {
    if (!state.processes.some((screen) => screen.id === process)) delete reports[process];
  }
  for (const screen of state.processes) {
    const reply = await fetch("/api/report?process=" + encodeURIComponent(screen.id));
    if (!reply.ok) return; // busy or gone: the next state tries again
    reports[screen.id] = index(await reply.json());
  }
  fingerprint = print;
  if (hover) {
    const { process, step: steps, x, y } = hover;
    hover = null;
    point(process, x, y);
    if (hover) hover.step = Math.min(steps, hover.chain.length - 1);
  }
  await inspectChosen();
  render(false);
}

function treeNode(process, node) {
  const id = node.item.id;
  const label = element("span", { className: "node " + node.kind, textContent: node.item.class + " " + id });
  label.dataset.id = id;
  if (node.kind === "layer" && node.item.name) label.append(" \u201c" + node.item.name + "\u201d");
  if (node.item.addedBy) label.append(element("span", { className: "added", textContent: "added by " + node.item.addedBy }));
  if (node.item.changedBy) {
    label.append(element("span", { className: "changed", textContent: "changed \u00d7" + node.item.changedBy.length }));
  }
  if (chosen?.process === process && chosen.id === id) label.classList.add("selected");
  label.addEventListener("click", (event) => { event.preventDefault(); choose(process, node); });
  const below = [...node.layers, ...node.children];
  if (!below.length) return element("div", { className: "leaf" }, label);
  const branch = element("details", {}, element("summary", {}, label));
  const fill = () => {
    if (branch.childElementCount === 1) branch.append(...below.map((child) => treeNode(process, child)));
  };
  branch.open = opened.has(id);
  if (branch.open) fill();
  branch.addEventListener("toggle", () => {
    if (branch.open) { opened.add(id); fill(); } else opened.delete(id);
  });
  return branch;
}

function rowsList(changes) {
  return element("ol", {}, ...changes.map((change) => element("li", {
    textContent: change.hook + " \u2192 " + change.property + ": " + text(change.before) + " \u2192 " + text(change.value) })));
}

const selectable = (id) => {
  const link = element("span", { className: "id", textContent: id });
  link.addEventListener("click", () => choose(chosen.process, nodeOf(chosen.process, id)));
  return link;
};

// The host's own value of each property the tweak changed beside the tweak's: the value
// before its first change and after its last.
function offBesideOnTable() {
  const properties = new Map();
  const note = (owner, change) => {
    const key = (owner ? owner + " \u00b7 " : "") + change.property;
    const seen = properties.get(key);
    properties.set(key, { off: seen ? seen.off : change.before, on: change.value });
  };
  for (const change of entry.changedBy) note("", change);
  for (const inside of entry.changedInside || []) for (const change of inside.changedBy) note(inside.id, change);
  const table = element("table", { id: "inspect-compare" });
  const head = table.insertRow();
  for (const title of ["property", "tweak off (the host's)", "tweak on"]) head.append(element("th", { textContent: title }));
  for (const [property, { off, on }] of properties) {
    const row = table.insertRow();
    for (const value of [property, text(off), text(on)]) row.insertCell().textContent = value;
  }
  return table;
}

function propertiesTable() {
  const touched = new Set(entry.changedBy.map((change) => change.property));
  const table = element("table", { id: "inspect-props" });
  const add = (name, value) => {
    const row = table.insertRow();
    row.insertCell().textContent = name;
    row.insertCell().textContent = text(value);
    if (touched.has(name)) row.className = "touched";
  };
  const skipped = new Set(["class", "id", "layer", "changedBy", "changedInside", "addedBy", "subviews", "sublayers"]);
  for (const [name, value] of Object.entries(entry)) if (!skipped.has(name)) add(name, value);
  for (const [name, value] of Object.entries(entry.layer || {})) if (!skipped.has(name)) add("layer." + name, value);
  return table;
}

function renderEntry() {
  const shown = document.getElementById("inspect-entry");
  if (!entry) {
    shown.replaceChildren(element("p", { className: "hint", textContent: "Click a view to select it." }));
    return;
  }
  const parts = [element("h3", { textContent: entry.class + " " + entry.id })];
  if (entry.addedBy) parts.push(element("div", { className: "added", textContent: "added by " + entry.addedBy }));
  parts.push(element("h3", { textContent: "Changed by" }));
  parts.push(entry.changedBy.length ? rowsList(entry.changedBy)
                                    : element("p", { className: "hint", textContent: "nothing the tweak did" }));
  if (entry.changedInside?.length) {
    parts.push(element("h3", { textContent: "Inside it, by its replacements" }));
    parts.push(element("ul", { id: "inspect-inside" }, ...entry.changedInside.map((inside) => element("li", {},
      selectable(inside.id), " " + inside.class,
      inside.addedBy ? element("span", { className: "added", textContent: "added by " + inside.addedBy }) : "",
      rowsList(inside.changedBy)))));
  }
  const compare = element("button", { id: "inspect-off", textContent: offBesideOn ? "Hide tweak off beside on"
                                                                               : "Tweak off beside on" });
  compare.addEventListener("click", () => { offBesideOn = !offBesideOn; renderEntry(); });
  parts.push(element("p", {}, compare));
  if (offBesideOn) parts.push(offBesideOnTable());
  parts.push(element("h3", { textContent: "Properties" }), propertiesTable());
  shown.replaceChildren(...parts);
}

function render(reveal) {
  panel.hidden = !inspecting;
  showOutlines();
  if (!inspecting) return;
  const process = chosen?.process || hover?.process || latest?.processes[0]?.id;
  const report = reports[process];
  document.getElementById("inspect-title").textContent = report ? "Windows of " + process : "Reading the device\u2026";
  const tree = document.getElementById("inspect-tree");
  const scrolled = tree.scrollTop;
  tree.replaceChildren(...(report ? report.windows.map((window) => treeNode(process, window)) : []));
  tree.scrollTop = scrolled;
  if (reveal) tree.querySelector(".node.selected")?.scrollIntoView({ block: "nearest" });
  renderEntry();
}

const screens = document.getElementById("screens");
const processOf = (target) => target.closest(".screen").id.slice("screen-".length);
const onScreen = (event) => inspecting && event.target.tagName === "IMG" && event.target.closest(".screen");
// In Inspect mode a click selects rather than taps: the page's own handlers never see it.
for (const type of ["mousedown", "mouseup", "click"]) {
  screens.addEventListener(type, (event) => {
    if (!onScreen(event)) return;
    event.stopPropagation();
    event.preventDefault();
    if (type !== "mouseup") return;
    point(processOf(event.target), event.offsetX, event.offsetY);
    choose(processOf(event.target), hovered());
  }, true);
}
screens.addEventListener("mousemove", (event) => {
  if (onScreen(event)) point(processOf(event.target), event.offsetX, event.offsetY);
});
screens.addEventListener("mouseout", (event) => {
  if (onScreen(event) && !event.relatedTarget?.closest?.(".screen")) { hover = null; showOutlines(); }
});
screens.addEventListener("wheel", (event) => {
  if (!onScreen(event) || !hover) return;
  event.preventDefault();
  step(event.deltaY < 0 ? 1 : -1);
}, { passive: false });
document.addEventListener("keydown", (event) => {
  if (!inspecting || !hover || event.target.tagName === "INPUT") return;
  if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
  event.preventDefault();
  step(event.key === "ArrowUp" ? 1 : -1);
});
button.addEventListener("click", () => {
  inspecting = !inspecting;
  button.classList.toggle("on", inspecting);
  document.body.classList.toggle("inspecting", inspecting);
  if (!inspecting) hover = null;
  fingerprint = "";
  render(true);
  refresh();
});
document.addEventListener("devicestate", (event) => {
  latest = event.detail;
  refresh();
});
})();
)SCRIPT";

} // namespace sim
