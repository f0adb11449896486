#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, skipping what is already there.
set -euo pipefail
# poppler-utils: pdftotext reads back what the program prints to PDF in the tests;
# unrtf: an RTF reader of its own that reads back the exported channel list in the tests;
# qt6-translations-l10n: Qt's own texts (file and print dialogs, the buttons of every box) in German;
# clang, libclang-rt-dev: the sanitizer build and the fuzz targets (libFuzzer) that .ci/run also runs;
# lintian, desktop-file-utils, appstream: the package checks of scripts/package-check.sh.
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev fonts-liberation qt6-translations-l10n poppler-utils unrtf clang libclang-rt-dev)
packages+=(lintian desktop-file-utils appstream)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
