#!/usr/bin/env bash
# The full check that CI runs after the quick round: the whole suite again on a build with the
# address and undefined-behaviour sanitizers (build-sanitize), then every fuzz target for SECONDS
# each (default 20; clang, build-fuzz), then the Debian package of the quick round's build and its
# checks (scripts/package-check.sh). Installs what it needs first. See docs/testing.md.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
bash scripts/install-deps.sh
cmake -S . -B build-sanitize -G Ninja -DKSW_SANITIZE=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure
bash scripts/fuzz.sh "$seconds"
bash scripts/package-check.sh build
