// Runs inside the game's module, before its start (emcc --pre-js): the documents folder lives in
// IndexedDB through emscripten's file system. It is read before the game starts and written
// through after every save (engine::keepDocumentsWritten); a browser that refuses it (private
// mode, a full quota) is told of once, through the page, and play goes on in memory.
Module.preRun = Module.preRun || [];

// SDL's preference folder in a browser: /libsdl/ORGANISATION/APPLICATION/.
var zumboDocumentsRoot = '/libsdl';
var zumboStorageRefusalTold = false;

function zumboStorageRefused(error) {
  if (zumboStorageRefusalTold) return;
  zumboStorageRefusalTold = true;
  if (Module.zumboStorageRefused) Module.zumboStorageRefused(String(error));
}

Module.preRun.push(function () {
  FS.mkdir(zumboDocumentsRoot);
  FS.mount(IDBFS, {}, zumboDocumentsRoot);
  addRunDependency('zumbo-documents');
  FS.syncfs(true, function (error) {
    if (error) zumboStorageRefused(error);
    removeRunDependency('zumbo-documents');
  });
});

// One write at a time: a save during a write is written once the write is done.
var zumboWriting = false;
var zumboWriteAgain = false;

Module.zumboKeepDocuments = function () {
  if (zumboWriting) {
    zumboWriteAgain = true;
    return;
  }
  zumboWriting = true;
  FS.syncfs(false, function (error) {
    zumboWriting = false;
    if (error) zumboStorageRefused(error);
    if (zumboWriteAgain) {
      zumboWriteAgain = false;
      Module.zumboKeepDocuments();
    }
  });
};

// ?replay=URL: the page has checked that the file comes from its own server; it is fetched
// into memory and handed to the game as its --replay file.
Module.preRun.push(function () {
  if (!Module.zumboReplay) return;
  addRunDependency('zumbo-replay');
  fetch(Module.zumboReplay.url)
    .then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.text();
    })
    .then(function (text) {
      FS.mkdirTree(Module.zumboReplay.file.replace(/\/[^/]*$/, ''));
      FS.writeFile(Module.zumboReplay.file, text);
    })
    .catch(function (error) {
      // The game then refuses the missing file with its own message.
      err('zumbo: the replay ' + Module.zumboReplay.url + ' was not fetched: ' + error);
    })
    .finally(function () {
      removeRunDependency('zumbo-replay');
    });
});
