// Starts the game in the page, as a launcher would on a phone: the command line comes from the
// device (a touch-first device plays as a phone) and the page's address, and the saved progress
// is loaded from the browser's storage into /data before main runs.
// The address may set ?platform=desktop|android|iphone and ?seed=N; the game's own command-line
// checks refuse anything else in them.
(function () {
  var query = new URLSearchParams(location.search);
  function devicePlatform() {
    var agent = navigator.userAgent;
    var touchFirst = navigator.maxTouchPoints > 0 && matchMedia('(pointer: coarse)').matches;
    if (/iPhone|iPad|iPod/.test(agent) || (touchFirst && /Macintosh/.test(agent))) return 'iphone';
    if (/Android/.test(agent) || touchFirst) return 'android';
    return 'desktop';
  }
  var platform = query.get('platform') || devicePlatform();
  var args = ['--data-dir', '/data', '--platform', platform];
  if (query.has('seed')) args.push('--seed', query.get('seed'));
  Module['arguments'] = args;
  Module['frostpawPlatform'] = platform;
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('frostpaw-store');
    FS.syncfs(true, function (error) {
      if (error) console.warn('frostpaw: no saved progress could be read from the browser storage', error);
      removeRunDependency('frostpaw-store');
    });
  });
})();
