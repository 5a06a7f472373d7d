// SPDX-License-Identifier: GPL-3.0-or-later
// After one visit the page opens without a network: its files are kept, and
// served from there when the network has none of them. What it fetches it
// asks the server for anew (the browser's HTTP cache may only answer when
// the server says the file is unchanged), so that a new release shows at the
// latest on the first reload after it is on the server, whatever caching
// headers the server sends.
"use strict";
const CACHE = "@CACHE@";
const FILES = @FILES@;
const fresh = (request) => new Request(request, {cache: "no-cache"});
addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map(fresh)))
      .then(() => skipWaiting()));
});
// The release before is deleted once this one is kept whole.
addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE)
                                        .map((name) => caches.delete(name))))
      .then(() => clients.claim()));
});
addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    try {
      const response = await fetch(event.request, {cache: "no-cache"});
      if (!response.ok || new URL(event.request.url).origin !== location.origin) return response;
      cache.put(event.request, response.clone());
      // Nor does the page keep it in its own memory beyond this load.
      const headers = new Headers(response.headers);
      headers.set("Cache-Control", "no-cache");
      return new Response(response.body, {status: response.status, statusText: response.statusText,
                                          headers});
    } catch (error) {
      const kept = await cache.match(event.request, {ignoreSearch: true});
      if (kept) return kept;
      throw error;
    }
  }));
});
