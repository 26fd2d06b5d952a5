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

# The installed program keeps its library in the user's data folder, never in its bin folder, even
# when that folder can be written. It is up once it has taken the DOSBox of the search path.
home="$prefix/home"
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
library="$home/.local/share/Vortan/Vortan"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/vortan" </dev/null >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1 100); do
    grep -qs '^Location=' "$library/vortan.ini" && break
    sleep 0.2
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
grep -qs '^Location=' "$library/vortan.ini" || { echo "no library in $library"; exit 1; }
[ "$(ls "$prefix/bin")" = vortan ] || { echo "the bin folder got more than the program: $(ls "$prefix/bin")"; exit 1; }
echo "installed and valid"
