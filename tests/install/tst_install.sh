#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed programs from there: the program must
# find its libraries, QML and resources without the build tree, show its first frame and exit cleanly.
# Usage: tst_install.sh <build dir> [cmake]
set -euo pipefail
build=$1
cmake=${2:-cmake}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

libdir=$(cd "$prefix" && dirname "$(find . -name 'libApp.so*' | head -1)")
[ "$libdir" != . ] || fail "libApp was not installed"
for f in bin/pelmorav3 bin/pelmora-demo-server share/applications/pelmorav3.desktop \
         share/icons/hicolor/256x256/apps/pelmorav3.png "$libdir/libPelmoraDemo.so" "$libdir/libPelmoraTestServer.so"; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
grep -qx 'Exec=pelmorav3' "$prefix/share/applications/pelmorav3.desktop" || fail "the desktop entry does not start pelmorav3"
grep -qx 'Icon=pelmorav3' "$prefix/share/applications/pelmorav3.desktop" || fail "the desktop entry names another icon"

# Every library of the project resolves inside the prefix, never in the build tree.
for exe in bin/pelmorav3 bin/pelmora-demo-server; do
  for lib in libApp.so libPelmoraDemo.so libPelmoraTestServer.so; do
    line=$(ldd "$prefix/$exe" | grep "$lib" || true)
    [ -z "$line" ] && continue
    case "$line" in
      *"=> $prefix/"*) ;;
      *) fail "$exe takes $lib from outside the prefix: $line" ;;
    esac
  done
done
ldd "$prefix/bin/pelmorav3" | grep -q libApp.so || fail "pelmorav3 does not load libApp"

# The demo back-end starts listening.
"$prefix/bin/pelmora-demo-server" --port 0 >"$prefix/demo.log" 2>&1 &
demo=$!
for _ in $(seq 200); do
  grep -q 'listening on http' "$prefix/demo.log" && break
  kill -0 "$demo" 2>/dev/null || break
  sleep 0.1
done
listening=$(grep -c 'listening on http' "$prefix/demo.log" || true)
kill "$demo" 2>/dev/null || true
wait "$demo" 2>/dev/null || true
[ "$listening" = 1 ] || { cat "$prefix/demo.log" >&2; fail "pelmora-demo-server did not start"; }

# The program, headless, with a settings home of its own: the first frame of the start screen, then a clean exit.
home="$prefix/home"
mkdir -p "$home"
log="$prefix/run.log"
set +e
env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    QT_QPA_PLATFORM=offscreen PELMORA_BENCH_FIRST_FRAME=1 \
    timeout 60 "$prefix/bin/pelmorav3" >"$log" 2>&1
rc=$?
set -e
[ "$rc" -eq 0 ] || { cat "$log" >&2; fail "pelmorav3 exited with $rc"; }
grep -q '^first-frame-ns ' "$log" || { cat "$log" >&2; fail "pelmorav3 drew no frame"; }
# A QML file or module that cannot be found or read shows up as a warning naming it.
if grep -E 'qrc:/|\.qml:[0-9]+|module ".*" is not installed' "$log" >&2; then fail "pelmorav3 reported QML errors"; fi
echo "installed and started from $prefix"
