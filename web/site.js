// Every page of the site: the service worker keeps the whole site at hand, so that it also
// opens without a network after the first visit.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service_worker.js').catch(function () {
    // Without it the pages still work while online.
  });
}
