#!/usr/bin/env bash
# Installs what is missing, builds, starts the demo back-end on 127.0.0.1:8080 and opens the client.
# The demo PIN is 1234. Needs a desktop (an X display; Xvfb works).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
./build/tools/pelmora-demo-server --port "${PELMORA_DEMO_PORT:-8080}" --pin "${PELMORA_DEMO_PIN:-1234}" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
sleep 0.5
./build/runner/pelmorav3 "$@"
