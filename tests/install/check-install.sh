#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a Linux desktop reads of it: the
# program, the manual, the launcher, the AppStream metadata and the icons, each validated.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
for file in bin/vortan share/vortan/help/vortan.html share/applications/org.vortan.Vortan.desktop \
    share/metainfo/org.vortan.Vortan.metainfo.xml share/icons/hicolor/scalable/apps/org.vortan.Vortan.svg; do
    [ -f "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/org.vortan.Vortan.png"
    [ -f "$icon" ] || { echo "missing: $icon"; exit 1; }
    file "$icon" | grep -q "PNG image data, $size x $size," || { echo "not $size pixels: $(file "$icon")"; exit 1; }
done
said="$(desktop-file-validate "$share/applications/org.vortan.Vortan.desktop" 2>&1)"
[ -z "$said" ] || { echo "desktop-file-validate: $said"; exit 1; }
appstreamcli validate --no-net "$share/metainfo/org.vortan.Vortan.metainfo.xml"
echo "installed and valid"
