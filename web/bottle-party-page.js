// Starts the game in the page: the options from the address's query, the saved game on
// IndexedDB, the game's printed lines kept for the test, the debug links.
"use strict";

const dataFolder = "/home/web_user/.local/share/bottle-party";
const query = new URLSearchParams(location.search);
const printed = [];
window.bottlePartyLines = printed;

function say(text) {
  const message = document.getElementById("message");
  message.textContent = text;
  message.style.display = text ? "flex" : "none";
}

// ?autoplay=1&seed=7&tournaments=3&headless=1&frames=N&remote-config=URL&scene-scale=WAY
function gameArguments() {
  const args = [];
  for (const flag of ["autoplay", "headless"]) {
    if (query.get(flag) === "1") args.push("--" + flag);
  }
  for (const option of ["seed", "tournaments", "frames", "remote-config", "scene-scale"]) {
    if (query.has(option)) args.push("--" + option, query.get(option));
  }
  return args;
}

function keep(line) {
  printed.push(line);
  console.log(line);
}

// The analytics files and the log, from the saved game's folder.
function offerDownloads() {
  if (query.get("debug") !== "1") return;
  const links = document.getElementById("debug");
  links.style.display = "block";
  links.addEventListener("click", (event) => {
    const file = event.target.dataset && event.target.dataset.file;
    if (!file) return;
    event.preventDefault();
    let bytes;
    try {
      bytes = Module.FS.readFile(dataFolder + "/" + file);
    } catch (missing) {
      bytes = new Uint8Array();
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    link.download = file;
    link.click();
  });
}

// The game asks for this after each write of its saved game, and at its end. One copy
// runs at a time; writes during it are copied by one more. window.bottlePartyStored tells
// the test that the last write has reached IndexedDB.
let storing = false;
let storeAgain = false;
function persist() {
  window.bottlePartyStored = false;
  if (storing) {
    storeAgain = true;
    return;
  }
  storing = true;
  Module.FS.syncfs(false, (error) => {
    storing = false;
    if (error) console.warn("bottle-party: the saved game could not be stored", error);
    if (storeAgain) {
      storeAgain = false;
      persist();
      return;
    }
    window.bottlePartyStored = !error;
  });
}
window.bottlePartyPersist = persist;

function mountSavedGame() {
  const FS = Module.FS;
  FS.mkdirTree(dataFolder);
  FS.mount(FS.filesystems.IDBFS, {}, dataFolder);
  Module.addRunDependency("saved-game");
  FS.syncfs(true, (error) => {
    if (error) console.warn("bottle-party: no stored game could be read", error);
    Module.removeRunDependency("saved-game");
  });
}

// SDL resumes its audio on a tap's start, when browsers do not yet allow it; the end of a
// tap does, so the page resumes it there until it plays.
function resumeSoundOnTaps() {
  const resume = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  };
  for (const event of ["touchend", "pointerup", "click", "keydown"]) {
    addEventListener(event, resume, true);
  }
}

function start() {
  if (!document.createElement("canvas").getContext("webgl2")) {
    say("Bottle Party needs WebGL 2, which this browser does not offer.");
    return;
  }
  window.Module = {
    canvas: document.getElementById("canvas"),
    print: keep,
    printErr: (line) => console.warn(line),
    preRun: [
      () => {
        Module.ENV.BOTTLE_PARTY_ASSETS = "/assets";
        mountSavedGame();
      },
    ],
    onRuntimeInitialized: () => {
      say("");
      offerDownloads();
      Module.callMain(gameArguments());
    },
    onExit: (code) => {
      persist();
      keep("bottle-party: exited with " + code);
    },
    onAbort: (reason) => say("The game stopped: " + reason),
  };
  addEventListener("pagehide", persist);
  resumeSoundOnTaps();
  const script = document.createElement("script");
  script.src = "bottle-party.js";
  script.onerror = () => say("The game could not be loaded.");
  document.body.appendChild(script);
}

start();
