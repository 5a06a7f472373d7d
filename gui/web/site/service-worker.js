// SPDX-License-Identifier: GPL-3.0-or-later
// After one visit the page opens without a network: its files are kept, and
// served from there when the network has none of them.
"use strict";
const CACHE = "@CACHE@";
const FILES = @FILES@;
addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => skipWaiting()));
});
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
      const response = await fetch(event.request);
      if (response.ok && new URL(event.request.url).origin === location.origin) {
        cache.put(event.request, response.clone());
      }
      return response;
    } catch (error) {
      const kept = await cache.match(event.request, {ignoreSearch: true});
      if (kept) return kept;
      throw error;
    }
  }));
});
