// What the page's audio output plays, and where in a music file it lies: a tap on SDL's node of
// the page's Web Audio graph (what goes to the speakers) records a few seconds, which are then
// found in the file as the browser itself decodes it from the game's packed assets.
'use strict';

// Runs in the page (page.evaluate): self-contained. Resolves to the recording's loudness (RMS)
// and, for windows after its first half second (where a tune just begun may not fill one)
// up to its end, the best normalised correlation with the file, where the window lies in the
// recording and where in the file it is found, in samples.
async function hearMusic(musicFile, seconds) {
  const window = 8192;
  const context = Module.SDL2.audioContext;
  const source = Module.SDL2.audio.scriptProcessorNode;
  const rate = context.sampleRate;
  const heard = await new Promise((resolve) => {
    const tap = context.createScriptProcessor(4096, 1, 1);
    const samples = new Float32Array(Math.round(rate * seconds));
    let got = 0;
    tap.onaudioprocess = (event) => {
      const input = event.inputBuffer.getChannelData(0);
      const n = Math.min(input.length, samples.length - got);
      samples.set(input.subarray(0, n), got);
      got += n;
      if (got < samples.length) return;
      source.disconnect(tap);
      tap.disconnect();
      resolve(samples);
    };
    source.connect(tap);
    tap.connect(context.destination);  // a script node runs only when it leads somewhere
  });
  const bytes = FS.readFile(musicFile);
  const music = (await context.decodeAudioData(bytes.buffer.slice(0))).getChannelData(0);

  const step = 4;  // every fourth sample: enough to find a tune, quick to search
  function foundAt(from, latest) {
    let heardEnergy = 0;
    for (let i = 0; i < window; i += step) heardEnergy += heard[from + i] ** 2;
    let best = { correlation: -1, at: 0 };
    for (let at = 0; at <= latest && at + window < music.length; at += step) {
      let both = 0;
      let musicEnergy = 0;
      for (let i = 0; i < window; i += step) {
        both += heard[from + i] * music[at + i];
        musicEnergy += music[at + i] ** 2;
      }
      const correlation = both / Math.sqrt(heardEnergy * musicEnergy + 1e-12);
      if (correlation > best.correlation) best = { correlation, at };
    }
    return best;
  }

  let energy = 0;
  for (const v of heard) energy += v * v;
  const latest = rate * (seconds + 3);
  const windows = [];
  for (let from = Math.round(rate / 2); from + window <= heard.length; from += 2 * window) {
    const found = foundAt(from, latest);
    windows.push({ correlation: found.correlation, heardAt: from, musicAt: found.at });
  }
  return { rate, rms: Math.sqrt(energy / heard.length), windows };
}

module.exports = { hearMusic };
