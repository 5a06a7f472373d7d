# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the page from its files and the module.

usage: assemble.py --module heron-module.js --wasm WINDOW.wasm --lesson LESSON.wasm
                   --pages DIR --markup page-markup.html --style page-markup.css
                   --icon heron.svg --font DejaVuSansCondensed.ttf
                   --version V --out DIR

Writes OUT/site/ (the files to put on any web server, the scripts and the
WebAssembly's two parts, the window's and the lesson's, named by their
content's hash) and OUT/heron.html (one self-contained file: the module, the
worker, the font and the pictures inlined, for file://). Both carry the window's markup (with its pictures,
as heron-page-markup writes it), its style sheet and the font inline, so
that it stands before the module arrives. The font ships as a subset of the
stand-in font of the design, its Latin letters and the punctuation the
program writes. What the build puts into the page's files it puts in whole
places of their markup, or adds as data before a script; each place must be
there once, or the build stops and names it. One set of inputs gives the
same bytes.
"""

import argparse
import base64
import hashlib
import io
import json
import os
import re
import shutil
import subprocess

from fontTools import subset

parser = argparse.ArgumentParser()
for option in ("module", "wasm", "lesson", "pages", "markup", "style", "icon", "font", "version", "out"):
    parser.add_argument(f"--{option}", required=True)
args = parser.parse_args()

site = os.path.join(args.out, "site")
shutil.rmtree(site, ignore_errors=True)
os.makedirs(site)
source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def read(path, mode="r"):
    with open(path, mode, **({"encoding": "utf-8"} if mode == "r" else {})) as file:
        return file.read()


def write(path, content):
    with open(path, "w" if isinstance(content, str) else "wb",
              **({"encoding": "utf-8", "newline": "\n"} if isinstance(content, str) else {})) as file:
        file.write(content)


def minified(text, kind):
    """The script or style sheet minified by Debian's terser or clean-css,
    which Debian's node finds in /usr/share/nodejs."""
    environment = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    return subprocess.run(["node", os.path.join(os.path.dirname(os.path.abspath(__file__)), "minify.js"), kind],
                          input=text, capture_output=True, text=True, check=True, env=environment).stdout


def data_url(content, kind):
    return f"data:{kind};base64,{base64.b64encode(content).decode()}"


def substitute(text, old, new, where, pattern=False):
    """`text` with `old` (a regular expression where `pattern`) put in place
    by `new`; it must stand in `where` once."""
    if pattern:
        result, count = re.subn(old, lambda _: new, text)
    else:
        result, count = text.replace(old, new), text.count(old)
    if count != 1:
        raise SystemExit(f"assemble.py: {where} has {count} of {old!r}, where it needs one")
    return result


# The font: what the page's texts and a user's typing in Latin letters need.
characters = list(range(0x20, 0x7F)) + list(range(0xA0, 0x180)) + [
    0x200B, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026,
    0x202F, 0x2030, 0x20AC, 0x2212]
options = subset.Options()
options.flavor = "woff2"
options.layout_features = []
options.hinting = False
options.desubroutinize = True
options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
options.drop_tables += ["FFTM"]  # FontForge's time stamps
font = subset.load_font(args.font, options)
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=characters)
subsetter.subset(font)
font_file = io.BytesIO()
subset.save_font(font, font_file, options)

for name in ("index.html", "manifest.webmanifest"):
    shutil.copyfile(os.path.join(args.pages, name), os.path.join(site, name))


def hashed(name, content):
    """`name` with the first 16 hexadecimal digits of its content's SHA-256
    before its extension: a release's file that no cache and no server can
    mistake for another release's."""
    stem, extension = os.path.splitext(name)
    data = content.encode() if isinstance(content, str) else content
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:16]}{extension}"


# The module and the page's script of one release know each other: the
# module's script says which release it is, after its code, and the page's
# script which release it belongs to, before its code; the page starts only
# where the two agree.
wasm_bytes = read(args.wasm, "rb")
lesson_bytes = read(args.lesson, "rb")
module_source = read(args.module)
release_id = hashlib.sha256(module_source.encode() + b"\0" + wasm_bytes + b"\0" + lesson_bytes).hexdigest()[:16]
module_text = minified(module_source + f'\ncreateHeron.heronRelease = "{release_id}";\n', "js")
# The page's script: its rooms, each of one job, joined; they share one
# state object that the binding, last, makes.
page_text = minified(f'"use strict";\nself.heronPageRelease = "{release_id}";\n' + "".join(
    read(os.path.join(args.pages, name))
    for name in ("page-frame.js", "page-boxes.js", "page-lesson.js", "page-keys.js", "page-worker.js",
                 "page.js")), "js")
worker_text = minified(read(os.path.join(args.pages, "worker.js")), "js")
parts = {"wasm": hashed("heron-module.wasm", wasm_bytes),
         "lesson": hashed("heron-lesson.wasm", lesson_bytes),
         "module": hashed("heron-module.js", module_text),
         "page": hashed("page.js", page_text)}
# What each part's content must hash to, for the page's fetches to check
# (Subresource Integrity): a part cut short on its way, and kept so by a
# cache, is refused and fetched again.
parts["integrity"] = {
    parts[key]: "sha256-" + base64.b64encode(hashlib.sha256(
        content.encode() if isinstance(content, str) else content).digest()).decode()
    for key, content in (("wasm", wasm_bytes), ("lesson", lesson_bytes), ("module", module_text),
                         ("page", page_text))}
write(os.path.join(site, parts["page"]), page_text)
write(os.path.join(site, parts["module"]), module_text)
write(os.path.join(site, parts["wasm"]), wasm_bytes)
write(os.path.join(site, parts["lesson"]), lesson_bytes)
shutil.copyfile(args.icon, os.path.join(site, "heron.svg"))
shutil.copyfile(os.path.join(source, "LICENSE"), os.path.join(site, "LICENSE.txt"))
fonts_licence = "/usr/share/doc/fonts-dejavu-core/copyright"
if os.path.exists(fonts_licence):
    shutil.copyfile(fonts_licence, os.path.join(site, "LICENSE-fonts.txt"))


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def inline_script(text, **attributes):
    if re.search(r"</script", text, re.IGNORECASE):
        raise SystemExit("assemble.py: a script holds </script and cannot be inlined")
    attributes = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<script{attributes}>\n{text}</script>\n"


markup = read(args.markup)
# Its inline scripts, allowed by their hashes.
markup_scripts = [digest(text) for text in re.findall(r"<script>(.*?)</script>", markup, re.DOTALL)]

# The page: the window and what the page says before the module is there
# stand in its markup, their style inline, and the script that shows the
# notes inline, each allowed by its hash.
boot_text = minified(read(os.path.join(args.pages, "boot.js")), "js")
# The font stands in the style too: a font fetched of its own held the
# window's first paint back until it came (its texts wait for it).
styles = minified(substitute(read(os.path.join(args.pages, "heron.css")) + read(args.style),
                             'url("heron-sans.woff2")',
                             f'url("{data_url(font_file.getvalue(), "font/woff2")}")', "heron.css"), "css")
stylesheet = '<link rel="stylesheet" href="heron.css">\n'
template = read(os.path.join(args.pages, "heron.html"))
template = substitute(template, "<!--@BOOT@-->\n", inline_script(boot_text), "heron.html")
template = substitute(template, "<!--@MARKUP@-->\n", markup, "heron.html")
site_page = substitute(template, stylesheet, f"<style>\n{styles}</style>\n", "heron.html")
# The release's own files by their names, and the worker's script, of which
# (with the module's) the page makes its worker.
site_page = substitute(site_page, r'<script type="application/json" id="heron-files">[^<]*</script>\n',
                       f'<script type="application/json" id="heron-files">{json.dumps(parts)}</script>\n'
                       + inline_script(worker_text, type="text/plain", id="heron-worker"),
                       "heron.html", pattern=True)
site_page = substitute(site_page, "script-src 'self'",
                       " ".join([f"script-src 'self' {digest(chr(10) + boot_text)}"] + markup_scripts),
                       "heron.html's policy")
site_page = substitute(site_page, "style-src 'self'", f"style-src 'self' {digest(chr(10) + styles)}",
                       "heron.html's policy")
site_page = substitute(site_page, "img-src 'self'", "img-src 'self' data:", "heron.html's policy")
site_page = substitute(site_page, "font-src 'self'", "font-src data:", "heron.html's policy")
write(os.path.join(site, "heron.html"), site_page)

# The pages beside the window, their style inline and allowed by its hash,
# and their icon inline: in the site and beside the single file.
info_style = read(os.path.join(args.pages, "info.css"))
for name in ("barrierefreiheit.html", "datenschutz.html"):
    info = substitute(read(os.path.join(args.pages, name)), '<link rel="stylesheet" href="info.css">\n',
                      f"<style>\n{info_style}</style>\n", name)
    info = substitute(info, "style-src 'self'", f"style-src {digest(chr(10) + info_style)}", name)
    # The icon too, since beside the single file there is none.
    info = substitute(info, 'href="heron.svg"', f'href="{data_url(read(args.icon, "rb"), "image/svg+xml")}"', name)
    info = substitute(info, "img-src 'self'", "img-src data:", name)
    if name == "barrierefreiheit.html":  # the release the statement's checks were made on
        info = substitute(info, "<!--@VERSION@-->", args.version, name)
    write(os.path.join(site, name), info)
    write(os.path.join(args.out, name), info)


# The service worker keeps every file of the site, under a name that changes
# with them: written as data before its script.
files = sorted(os.listdir(site))
release = hashlib.sha256()
for name in files:
    release.update(name.encode() + b"\0" + read(os.path.join(site, name), "rb"))
release_data = {"cache": f"heron-{args.version}-{release.hexdigest()[:16]}", "files": ["./"] + files,
                "parts": parts["integrity"]}
write(os.path.join(site, "service-worker.js"),
      f"self.heronRelease = {json.dumps(release_data)};\n"
      + read(os.path.join(args.pages, "service-worker.js")))


# The single file: everything inline.
page = substitute(template, stylesheet, f"<style>\n{styles}</style>\n", "heron.html")
page = substitute(page, 'href="heron.svg"', f'href="{data_url(read(args.icon, "rb"), "image/svg+xml")}"',
                  "heron.html")
page = substitute(page, '<link rel="manifest" href="manifest.webmanifest">\n', "", "heron.html")
page = substitute(page, r'<script type="application/json" id="heron-files">[^<]*</script>\n', "",
                  "heron.html", pattern=True)
wasm_text = base64.b64encode(wasm_bytes).decode()
# The WebAssembly first, compiled while the module's script is read.
compile_text = "heronCompileInline();\n"
lesson_text = base64.b64encode(lesson_bytes).decode()
scripts = (inline_script(wasm_text + "\n", type="text/plain", id="heron-wasm")
           + inline_script(lesson_text + "\n", type="text/plain", id="heron-lesson")
           + inline_script(compile_text)
           + inline_script(module_text, id="heron-module")
           + inline_script(worker_text, type="text/plain", id="heron-worker")
           + inline_script(page_text))
page = substitute(page, "</body>", scripts + "</body>", "heron.html")

# Its Content-Security-Policy: nothing from anywhere, but its own scripts
# and styles by their hashes, its data: pictures, font and WebAssembly, and
# its worker.
style_text = "\n" + styles
policy = ("default-src 'none'; "
          f"script-src {digest(chr(10) + boot_text)} {' '.join(markup_scripts)} {digest(chr(10) + compile_text)} "
          f"{digest(chr(10) + module_text)} "
          f"{digest(chr(10) + page_text)} 'wasm-unsafe-eval'; "
          f"worker-src blob:; connect-src data:; style-src {digest(style_text)}; font-src data:; "
          "img-src data:; "
          "base-uri 'none'; form-action 'none'")
page = substitute(page, r'<meta http-equiv="Content-Security-Policy" content="[^"]*">',
                  f'<meta http-equiv="Content-Security-Policy" content="{policy}">', "heron.html",
                  pattern=True)
write(os.path.join(args.out, "heron.html"), page)
