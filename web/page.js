// The page around the game: the query's flags as the program's arguments, the loading bar, the
// console lines, full screen, audio start and the storage notice.
'use strict';

(function () {
  var query = new URLSearchParams(location.search);
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var loadingFill = document.getElementById('loading-fill');
  var loadingText = document.getElementById('loading-text');
  var logEvents = query.get('events') === '1';
  var replayFile = '/replay/run.replay';

  // The program's flags, as the desktop's command line has them. Each value is one argument:
  // nothing here is read by a shell.
  function programArguments(module) {
    var args = [];
    if (query.has('level')) args.push('--level', query.get('level'));
    if (query.has('replay')) {
      var url = new URL(query.get('replay'), location.href);
      // Only a file of the page's own server: a query must not make the page fetch elsewhere.
      if (url.origin !== location.origin) {
        console.error('zumbo: the replay ' + url.href + ' is not on this server; nothing was played');
      } else {
        module.zumboReplay = { url: url.href, file: replayFile };
      }
      args.push('--replay', replayFile);
    }
    // A replay played at once, without drawing (the page waits for it): for timings.
    if (query.get('headless') === '1') args.push('--headless');
    if (logEvents) args.push('--events', '-');
    if (query.get('frametimes') === '1') module.zumboFrameTimes = true;  // web/frame_times.js
    // SDL's renderers of the browser build, by SDL's names (web/renderer_choice.js).
    var renderer = query.get('renderer');
    if (renderer === 'software' || renderer === 'opengles2') module.zumboRenderer = renderer;
    return args;
  }

  // The start-up lines of the device log; with ?events=1 they share standard error with the
  // game's errors, and are not errors.
  var deviceLogLine = /^(model:|targetPlatform:|first frame shown )/;

  function print(line) {
    if (logEvents && line.charAt(0) === '{') console.log('zumbo-event ' + line);
    else console.log(line);
    noteFirstFrame(line);
  }

  function printErr(line) {
    if (deviceLogLine.test(line)) console.log(line);
    else console.error(line);
    noteFirstFrame(line);
  }

  // Page load to the first frame on the screen, for the figures (window.zumboFirstFrameMs).
  function noteFirstFrame(line) {
    if (window.zumboFirstFrameMs === undefined && line.indexOf('first frame shown ') === 0)
      window.zumboFirstFrameMs = performance.now();
  }

  // Emscripten reports the data file's download as "Downloading data... (got/total)".
  function setStatus(text) {
    var got = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (got) {
      var share = Math.round((100 * Number(got[1])) / Number(got[2]));
      loadingFill.style.width = share + '%';
      loading.setAttribute('aria-valuenow', String(share));
      loadingText.textContent = 'Loading… ' + share + '%';
    } else if (text) {
      loadingText.textContent = text;
    }
  }

  function started() {
    window.zumboStartedMs = performance.now();
    loading.classList.add('done');
    canvas.focus();
  }

  function ended(code) {
    window.zumboEndedMs = performance.now();
    window.zumboExitCode = code;
    console.log('zumbo: ended with ' + code);
  }

  // The tab turned away, the phone locked or the page left: the window loses its focus for the
  // game, which pauses a level. SDL hears the window's blur; a hidden page need not blur it.
  function loseFocus() {
    window.dispatchEvent(new Event('blur'));
  }
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) loseFocus();
  });
  window.addEventListener('pagehide', loseFocus);

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(function () {});
  }

  document.getElementById('fullscreen').addEventListener('click', function () {
    toggleFullscreen();
    canvas.focus();
  });
  // F11 switches the page's full screen, before the game sees the key (capture phase).
  window.addEventListener(
    'keydown',
    function (event) {
      if (event.key !== 'F11') return;
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!event.repeat) toggleFullscreen();
    },
    true
  );

  // Browsers start audio only after a touch, click or key; the music that played meanwhile
  // waits where it began. SDL resumes on some events itself; these are the ones that count.
  function resumeAudio() {
    var context = window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
    if (context && context.state === 'running') {
      ['pointerup', 'touchend', 'keydown', 'click'].forEach(function (name) {
        window.removeEventListener(name, resumeAudio, true);
      });
    }
  }
  ['pointerup', 'touchend', 'keydown', 'click'].forEach(function (name) {
    window.addEventListener(name, resumeAudio, true);
  });

  var notice = document.getElementById('notice');
  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = false;
    setTimeout(function () {
      notice.hidden = true;
    }, 8000);
  }

  var module = {
    canvas: canvas,
    print: print,
    printErr: printErr,
    setStatus: setStatus,
    onRuntimeInitialized: started,
    zumboEnded: ended,
    zumboStorageRefused: function () {
      showNotice('This browser does not keep your progress (private mode or no space left); play goes on.');
    },
  };
  module.arguments = programArguments(module);
  window.Module = module;
  canvas.addEventListener('contextmenu', function (event) {
    event.preventDefault();
  });
  window.addEventListener('error', function (event) {
    loadingText.textContent = 'The game could not start: ' + event.message;
  });
})();
