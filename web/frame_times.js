// Runs inside the game's module, before its start (emcc --pre-js): ?frametimes=1 asks the game
// for what each frame cost (ZUMBO_FRAME_TIMES, as on the desktop), written into the page's
// memory when the run ends and read back as text by measurements from outside.
var zumboFrameTimesFile = '/tmp/frame-times.txt';

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (Module.zumboFrameTimes) ENV.ZUMBO_FRAME_TIMES = zumboFrameTimesFile;
});

Module.zumboReadFrameTimes = function () {
  try {
    return FS.readFile(zumboFrameTimesFile, { encoding: 'utf8' });
  } catch (error) {
    return '';
  }
};
