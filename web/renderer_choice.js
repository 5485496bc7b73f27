// Runs inside the game's module, before its start (emcc --pre-js): ?renderer=software draws with
// SDL's software renderer, as the desktop program does in a window without a graphics card,
// instead of WebGL; for measurements that compare the two programs like for like.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (Module.zumboRenderer) ENV.SDL_RENDER_DRIVER = Module.zumboRenderer;
});
