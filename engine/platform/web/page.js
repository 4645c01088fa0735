// The page around the game (run before the game's own loader): the command line from the address's
// query, the lasting storage mounted and read before the game opens its store, every save copied on to it,
// the page's visibility as the app's pause, Web Audio once a touch or key allows it, the hidden text box
// that brings up a phone's keyboard, and the test hook `window.tolvane`.
(function () {
  "use strict";
  const STORE = "/persist"; // the store and the game services' folder beside it, kept in IndexedDB
  const status = document.getElementById("status");
  const textBox = document.getElementById("text-box");

  // ?debug gives --debug, ?scene=Gallery gives --scene Gallery. Only these options: a link must not move the
  // saved game elsewhere (--store) or stop the game (--dump-store, --help).
  const OPTIONS = { debug: false, scene: true, ads: true, services: true };
  const args = [];
  new URLSearchParams(location.search).forEach((value, name) => {
    if (!(name in OPTIONS)) return;
    args.push("--" + name);
    if (OPTIONS[name]) args.push(value);
  });
  Module.arguments = args;

  Module.preRun = [].concat(Module.preRun || [], () => {
    ENV.XDG_DATA_HOME = STORE;
    ENV.TOLVANE_ASSETS = "/assets";
    FS.mkdir(STORE);
    FS.mount(IDBFS, {}, STORE);
    addRunDependency("tolvane-store");
    FS.syncfs(true, (err) => {
      if (err) console.warn("tolvane: the saved game could not be read from the browser's storage:", err);
      removeRunDependency("tolvane-store");
    });
  });
  Module.printErr = (text) => console.warn(text);

  // Copies the store's folder to IndexedDB; never twice at once, and once more if asked meanwhile.
  let syncing = false, again = false;
  Module.tlPersist = () => {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn("tolvane: the game could not be saved to the browser's storage:", err);
      if (again) { again = false; Module.tlPersist(); }
    });
  };

  let firstFrame;
  const ready = new Promise((resolve) => { firstFrame = resolve; });
  Module.tlFirstFrame = () => { status.style.display = "none"; firstFrame(); };
  // The game closed (its quit button) or stopped: a button that starts it again, named by the game's name.
  Module.tlClosed = () => {
    status.textContent = "";
    const again = document.createElement("button");
    again.textContent = "Tolvane";
    again.style.cssText = "pointer-events:auto;font:bold 22px sans-serif;padding:0.7em 1.6em;border:0;" +
                          "border-radius:1em;background:#4cc765;color:#fff";
    again.onclick = () => location.reload();
    status.appendChild(again);
    status.style.display = "flex";
    document.getElementById("canvas").style.visibility = "hidden";
  };
  Module.onAbort = () => Module.tlClosed();
  window.tolvane = {
    ready,
    inspect: () => JSON.parse(UTF8ToString(Module._tl_inspect_json())),
  };

  // Sound: the browser lets a page play only after a touch or key.
  let audio = null;
  const startAudio = () => {
    if (audio) { if (audio.state === "suspended" && !document.hidden) audio.resume(); return; }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    // Asked for 44.1 kHz; a browser that cannot open a context at that rate plays at its own, and the game
    // mixes at whichever rate the context has.
    try { audio = new Context({ sampleRate: 44100 }); } catch (e) { audio = new Context(); }
    const node = audio.createScriptProcessor(1024, 0, 2);
    node.onaudioprocess = (e) => {
      const left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
      const ptr = Module._tl_audio_mix ? Module._tl_audio_mix(left.length, audio.sampleRate) : 0;
      if (!ptr) { left.fill(0); right.fill(0); return; }
      const mixed = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + 2 * left.length);
      for (let i = 0; i < left.length; ++i) { left[i] = mixed[2 * i]; right[i] = mixed[2 * i + 1]; }
    };
    node.connect(audio.destination);
  };
  ["pointerdown", "touchend", "keydown"].forEach((type) => window.addEventListener(type, startAudio, true));

  // Hidden: the game pauses and saves, the save goes to IndexedDB at once, the sound stops.
  const visibility = (visible) => {
    if (Module._tl_page_visibility) Module._tl_page_visibility(visible ? 1 : 0);
    if (audio) visible ? audio.resume() : audio.suspend();
  };
  document.addEventListener("visibilitychange", () => visibility(document.visibilityState === "visible"));
  window.addEventListener("pagehide", () => visibility(false));
  window.addEventListener("pageshow", (e) => { if (e.persisted) visibility(true); });

  // A text field of the game has the focus: so has the hidden text box (a phone shows its keyboard).
  // The box is never empty: some phone keyboards send nothing for Backspace in an empty field, so it
  // holds a stand-in that can be deleted. Each change of the box is handed to the game as the Backspaces
  // and the text that turn what it held into what it holds; the game's field applies its own rules.
  // While a word is being composed (suggestions, accents) its changes go through as they come, and the
  // box is set back to the stand-in once the word is done.
  const STAND_IN = "  ";
  let held = STAND_IN, composing = false;
  const resetBox = () => {
    held = STAND_IN;
    textBox.value = STAND_IN;
    textBox.setSelectionRange(STAND_IN.length, STAND_IN.length);
  };
  const sendChange = () => {
    const now = textBox.value;
    let same = 0;
    while (same < held.length && same < now.length && held[same] === now[same]) ++same;
    const deleted = [...held.slice(same)].length, typed = now.slice(same);
    held = now;
    if ((deleted || typed) && Module._tl_text_edit) Module.ccall("tl_text_edit", null, ["number", "string"], [deleted, typed]);
  };
  Module.tlTextBox = (on) => {
    if (on) { resetBox(); textBox.focus({ preventScroll: true }); } else textBox.blur();
  };
  textBox.addEventListener("compositionstart", () => { composing = true; });
  textBox.addEventListener("compositionend", () => { composing = false; sendChange(); resetBox(); });
  textBox.addEventListener("input", (e) => {
    sendChange();
    if (!composing && !e.isComposing) resetBox();
  });
})();
