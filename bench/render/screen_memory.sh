#!/usr/bin/env bash
# The game's resident memory on every screen, as the audit walks them headless
# against a local kovalt-server, in a release build: one line a screen and the
# peak. Usage: bench/render/screen_memory.sh [build/release]
set -euo pipefail
build="${1:-build/release}"
SDL_AUDIODRIVER=dummy "$build/tests/e2e/kovalt-ui-audit" | grep -v '^    ' | sed -E 's/^([^ ]+) +.*resident/\1  resident/'
