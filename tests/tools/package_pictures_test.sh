#!/bin/sh
# The installed game (what tools/package.sh packs) holds every picture the sprite manifest names,
# and no picture it does not name.
#   package_pictures_test.sh BUILD_DIR
set -eu
build=${1:?usage: package_pictures_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
python3 - "$prefix/share/cafe" <<'PY'
import json, os, sys
share = sys.argv[1]
manifest = json.load(open(os.path.join(share, "assets", "sprites", "manifest.json")))
named = set()
for sprite, entry in manifest.items():
    f = entry["file"]
    named.add(os.path.join("twemoji", f[len("@twemoji/"):]) if f.startswith("@twemoji/")
              else os.path.join("assets", "sprites", f))
shipped = set()
for folder, _, files in os.walk(share):
    for name in files:
        if name.endswith((".svg", ".png", ".jpg")):
            shipped.add(os.path.relpath(os.path.join(folder, name), share))
missing = sorted(named - shipped)
extra = sorted(shipped - named)
for path in missing: print("missing from the package: " + path)
for path in extra: print("in the package but not in the manifest: " + path)
if missing or extra: sys.exit(1)
print("package holds the %d pictures the manifest names" % len(named))
PY
