#!/bin/sh
# install_and_start.sh BUILD_DIR APP_ID: packs the build as a Debian package, unpacks it into a
# temporary root, checks what it holds and starts the installed app with --self-test.
set -eu
build="$1"
id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/out/*.deb)"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -f "$deb" Package Version Depends

root="$work/root/usr"
for file in bin/tableside \
            "share/applications/$id.desktop" \
            "share/metainfo/$id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$id.svg" \
            "share/icons/hicolor/48x48/apps/$id.png" \
            "share/icons/hicolor/256x256/apps/$id.png" \
            share/tableside/translations/tableside_de.qm; do
  [ -e "$root/$file" ] || { echo "missing in the package: /usr/$file"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/$id.desktop"
fi

mkdir -p "$work/data"
"$root/bin/tableside" --self-test --user-data "$work/data"
echo "the installed app started and drew its first screen"
