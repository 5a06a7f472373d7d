// SPDX-License-Identifier: GPL-3.0-or-later
// After one visit the page opens without a network: its files are kept, and
// served from there when the network has none of them. What it fetches it
// asks the server for anew (the browser's HTTP cache may only answer when
// the server says the file is unchanged), so that a new release shows at the
// latest on the first reload after it is on the server, whatever caching
// headers the server sends.
// The release it keeps, its cache's name and its files: the page's build
// writes them as `heronRelease` on the line before this file.
(() => {
  "use strict";
  const {cache: CACHE, files: FILES, parts: PARTS} = self.heronRelease;
  // What every page of the release carries, and a captive portal's page or a
  // server's error page does not.
  const MARK = '<meta name="application-name" content="Wurzel nach Heron">';
  const fresh = (request) => new Request(request, {cache: "no-cache"});
  const nameOf = (request) => {
    const path = new URL(request.url).pathname;
    return path.endsWith("/") ? "./" : path.slice(path.lastIndexOf("/") + 1);
  };
  // Whether an answer is whole: a part of the page with the content its
  // hash says, a page that lists exactly this release's parts.
  const whole = async (request, response) => {
    const name = nameOf(request);
    if (PARTS[name]) {
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
      return `sha256-${btoa(String.fromCharCode(...digest))}` === PARTS[name];
    }
    if (!(response.headers.get("Content-Type") ?? "").includes("text/html")) return true;
    const listed = /<script type="application\/json" id="heron-files">([^<]*)<\/script>/
        .exec(await response.clone().text());
    if (!listed) return true;  // a page without parts, as index.html
    const {integrity = {}} = JSON.parse(listed[1]);
    const names = Object.keys(integrity).sort();
    return JSON.stringify(names) === JSON.stringify(Object.keys(PARTS).sort()) &&
           names.every((part) => integrity[part] === PARTS[part]);
  };

  // Whether an answer is the release's own file: a 200 that came without a
  // redirect, a page only where a page belongs, and then one of the release's.
  const ours = async (request, response) => {
    if (response.status !== 200 || response.redirected || response.type !== "basic") return false;
    const path = new URL(request.url).pathname;
    const page = path.endsWith("/") || path.endsWith(".html");
    const html = (response.headers.get("Content-Type") ?? "").includes("text/html");
    if (html !== page) return false;
    return !page || (await response.clone().text()).includes(MARK);
  };

  // The release is kept whole, or not at all. Its files are fetched a moment
  // after the page that registered this has started: meanwhile they would
  // take the processor and the network from the page's start and its first
  // compute, and once this took the page over, each of its requests would
  // pass through here while it starts.
  const SETTLE_MS = 1000;
  addEventListener("install", (event) => {
    event.waitUntil((async () => {
      await new Promise((settled) => setTimeout(settled, SETTLE_MS));
      const requests = FILES.map(fresh);
      const responses = await Promise.all(requests.map((request) => fetch(request)));
      // Kept only whole: each file the release's own, each part as its hash
      // says, the page listing just these parts. Else the release kept
      // before stays, and a later visit tries again.
      const checked = await Promise.all(requests.map(async (request, n) =>
        (await ours(request, responses[n])) && whole(request, responses[n])));
      if (checked.includes(false)) throw new Error("the server does not give the release's own files whole");
      const cache = await caches.open(CACHE);
      try {
        await Promise.all(requests.map((request, n) => cache.put(request, responses[n])));
      } catch (error) {
        await caches.delete(CACHE);
        throw error;
      }
      await skipWaiting();
    })());
  });
  // The release before is deleted once this one is kept whole.
  addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== CACHE)
                                          .map((name) => caches.delete(name))))
        .then(() => clients.claim()));
  });
  // What of the network's answers is kept: this release's files, the page
  // that lists a release's parts only where it lists this release's.
  // Another release's page (the next one, while its files are still being
  // put on the server) is shown but not kept, so that the kept release
  // stays whole.
  const keeps = async (request, response) => FILES.includes(nameOf(request)) && whole(request, response);
  // From the network where it gives the release's own file, else from the
  // cache: a login page, an error or no network at all leave the kept copy.
  addEventListener("fetch", (event) => {
    if (event.request.method !== "GET" || new URL(event.request.url).origin !== location.origin) return;
    event.respondWith(caches.open(CACHE).then(async (cache) => {
      let response;
      try {
        // A page that found a part cut short asks past every cache.
        response = await fetch(event.request, {cache: event.request.cache === "reload" ? "reload" : "no-cache"});
      } catch (error) {
        const kept = await cache.match(event.request, {ignoreSearch: true});
        if (kept) return kept;
        throw error;
      }
      if (!(await ours(event.request, response))) {
        return (await cache.match(event.request, {ignoreSearch: true})) ?? response;
      }
      if (await keeps(event.request, response)) cache.put(event.request, response.clone());
      // Nor does the page keep it in its own memory beyond this load.
      const headers = new Headers(response.headers);
      headers.set("Cache-Control", "no-cache");
      return new Response(response.body, {status: response.status, statusText: response.statusText,
                                          headers});
    }));
  });
})();
