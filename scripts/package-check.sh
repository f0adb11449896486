#!/usr/bin/env bash
# Builds the Debian package in BUILD (default: build) and checks it: lintian without errors, the
# desktop entry (desktop-file-validate) and the AppStream metainfo (appstreamcli), the package's
# contents (programs, data, desktop entry, icon, Qt 6 in Depends), and its program started as
# `nobody` from the unpacked package, keeping its store in that user's data folder. Part of
# scripts/full-check.sh; installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/install-deps.sh
cmake --build "$build" --target package
deb=$(ls "$build"/ksw410_*_amd64.deb)
echo "== lintian $deb"
lintian --fail-on error "$deb"
desktop-file-validate packaging/ksw410.desktop
appstreamcli validate --no-net packaging/io.github.kest.ksw410.metainfo.xml

echo "== contents"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/ksw410 ./usr/bin/ksw410-tool ./usr/share/ksw410/HW.cfg ./usr/share/applications/ksw410.desktop \
  ./usr/share/icons/hicolor/48x48/apps/ksw410.png ./usr/share/man/man1/ksw410.1.gz ./usr/share/doc/ksw410/copyright; do
  grep -q " $f\$" <<<"$contents" || { echo "missing in the package: $f"; exit 1; }
done
grep -q " \./usr/lib/.*ksw410/plugins/ksw410-printing\.so\$" <<<"$contents" || { echo "missing in the package: the printing module"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "Qt 6 is not in Depends"; exit 1; }
# The printing module brings Qt's print support, which the program itself does not load.
dpkg-deb -f "$deb" Depends | grep -q libqt6printsupport6 || { echo "Qt's print support is not in Depends"; exit 1; }

echo "== the unpacked program as nobody"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/home"
runas=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$work/home"
  runas=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
(cd "$work/home" && "${runas[@]}" env HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/home/run" QT_QPA_PLATFORM=offscreen \
  timeout 5 "$work/root/usr/bin/ksw410" >/dev/null 2>&1) || true
test -s "$work/home/data/ksw410/Data/PrjData.txt" || { echo "no store in the user's data folder"; exit 1; }
test ! -e "$work/root/usr/share/ksw410/Data" || { echo "the program wrote into its installation"; exit 1; }
echo "package checks passed: $deb"
