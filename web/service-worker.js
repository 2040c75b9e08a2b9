// The page's service worker: it keeps every file of the page, so that after one visit the
// page starts without the network. Each build has a version of its own (made from the
// contents of the files it keeps, by cmake/WebPage.cmake); a new build is a new worker with
// a new cache, which takes over once no page of the old one is open, and drops the old
// cache then, so a page never mixes the files of two builds.
const Version = "@PAGE_VERSION@";
const CacheName = `garmentia-${Version}`;
const PageFiles = ["./", @PAGE_FILES@];

self.addEventListener("install", function (event) {
  // Straight from the server, never from the browser's HTTP cache of an older build.
  event.waitUntil(caches.open(CacheName).then((cache) =>
    cache.addAll(PageFiles.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith("garmentia-") && name !== CacheName)
    .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
