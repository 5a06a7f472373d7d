// SPDX-License-Identifier: GPL-3.0-or-later
// Minifies a script (terser) or a style sheet (clean-css), both Debian's,
// from standard input to standard output: node minify.js js|css
"use strict";
const kind = process.argv[2];
let text = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => { text += chunk; });
process.stdin.on("end", async () => {
  if (kind === "css") {
    const CleanCSS = require("clean-css");
    const result = new CleanCSS({level: 1}).minify(text);
    if (result.errors.length > 0) throw new Error(result.errors.join("\n"));
    process.stdout.write(result.styles + "\n");
  } else {
    const {minify} = require("terser");
    const result = await minify(text, {ecma: 2020, compress: true, mangle: true});
    process.stdout.write(result.code + "\n");
  }
});
