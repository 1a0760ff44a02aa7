// Every page of the site: the service worker keeps the whole site at hand, so that it also
// opens without a network after the first visit; a program's page tells a browser that
// cannot run it so, instead of staying blank.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service_worker.js').catch(function () {
    // Without it the pages still work while online.
  });
}

// The programs are WebAssembly with its exception handling: a module of one empty "try".
function canRunThePrograms() {
  var tryBlock = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
    10, 7, 1, 5, 0, 6, 64, 11, 11]);
  return typeof WebAssembly === 'object' && WebAssembly.validate(tryBlock);
}

if (document.body.classList.contains('program') && !canRunThePrograms()) {
  var note = document.createElement('p');
  note.className = 'cannot-run';
  note.setAttribute('role', 'alert');
  note.textContent = document.title + ' cannot run in this browser: it needs WebAssembly with exception ' +
    'handling (Chrome or Edge 95, Firefox 100, Safari 15.2 or newer).';
  document.body.appendChild(note);
}
