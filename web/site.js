// Every page of the site: the service worker keeps the whole site at hand, so that it also
// opens without a network after the first visit. A program's page never stays blank: a
// browser that cannot run the program, or a start that fails (a download, the content
// policy, an error while the program starts), shows a note saying so and what is needed.
// The worker is at the site's top, where this script is: a program's page may be one folder
// down.
if ('serviceWorker' in navigator && document.currentScript) {
  navigator.serviceWorker.register(new URL('service_worker.js', document.currentScript.src).href).catch(function () {
    // Without it the pages still work while online.
  });
}

// Installed (on the Home Screen, or as an app), the site asks to keep its files even when the
// browser runs short of space; in a plain tab it does not ask (Firefox would prompt).
if (navigator.storage && navigator.storage.persist && window.matchMedia &&
    window.matchMedia('(display-mode: standalone)').matches) {
  navigator.storage.persist().catch(function () {});
}

(function () {
  if (!document.body.classList.contains('program')) return;
  // The newest of what the programs rely on: WebAssembly with exception handling (Chrome 95,
  // Firefox 100, Safari 15.2) and `inert`, which keeps the error box modal (Chrome 102,
  // Firefox 112, Safari 15.5).
  var needs = 'Chrome or Edge 102, Firefox 112, Safari 16 or newer, with JavaScript and WebAssembly turned on';
  var windowIsUp = function () { return document.querySelector('main.window') !== null; };

  var note = function (text) {
    if (windowIsUp() || document.querySelector('.cannot-run')) return;
    var paragraph = document.createElement('p');
    paragraph.className = 'cannot-run';
    paragraph.setAttribute('role', 'alert');
    paragraph.textContent = text;
    document.body.appendChild(paragraph);
  };
  var failedToStart = function (what) {
    note(document.title + ' could not start (' + what + '). Reload the page to try again; it needs ' + needs + '.');
  };

  // A script or the program that does not load (captured: a load error does not bubble), or
  // an error thrown while the program starts.
  window.addEventListener('error', function (event) {
    var target = event.target;
    if (target && target.nodeType === 1) {  // a file that did not load: only a script counts
      if (target.tagName === 'SCRIPT') failedToStart(target.getAttribute('src') + ' did not load');
      return;
    }
    failedToStart(event.message || 'an error');
  }, true);
  // Firefox reports a deferred script that did not load before this one listens: a program
  // whose code never ran is also found once the page has loaded.
  window.addEventListener('load', function () {
    if (typeof Module !== 'undefined') return;
    var program = Array.prototype.filter.call(document.querySelectorAll('script[src]'), function (script) {
      return !/(^|\/)site\.js$/.test(script.getAttribute('src'));
    })[0];
    failedToStart((program ? program.getAttribute('src') : 'the program') + ' did not load');
  });
  window.addEventListener('unhandledrejection', function (event) {
    var reason = event.reason;
    failedToStart(reason && reason.message ? reason.message : String(reason));
  });
  document.addEventListener('securitypolicyviolation', function (event) {
    failedToStart('the page\'s content policy refused ' + event.violatedDirective);
  });

  // The programs are WebAssembly with its exception handling: a module of one empty "try",
  // compiled and instantiated as the program will be, under this page's content policy.
  var tryBlock = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
    10, 7, 1, 5, 0, 6, 64, 11, 11]);
  var cannotRun = function () {
    note(document.title + ' cannot run in this browser: it needs WebAssembly with exception handling, ' +
      'allowed by the page\'s content policy (' + needs + ').');
  };
  // Without `inert` the page behind the error box could be reached while it is open: the
  // program is not started (its glue, which runs next, finds it told so).
  if (!('inert' in HTMLElement.prototype)) {
    note(document.title + ' cannot run in this browser: its error box needs the page behind it made inert (' +
      needs + ').');
    window.Module = { noInitialRun: true };
    return;
  }
  try {
    if (typeof WebAssembly !== 'object') cannotRun();
    else WebAssembly.instantiate(tryBlock).then(function () {}, cannotRun);
  } catch (e) {
    cannotRun();
  }
})();
