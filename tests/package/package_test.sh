#!/usr/bin/env bash
# Builds the Debian package from a finished build, validates it, unpacks it into a temporary
# root, checks its listing in every shipped language and starts the unpacked game from an
# unrelated folder: it must find its data and draw the level. Started again with its data
# removed, it must say which folders it searched.
# Usage: package_test.sh BUILD_FOLDER VERSION LANGUAGE... (under an X server).
set -euo pipefail
build=$(realpath "$1")
version=$2
shift 2
languages=("$@")
here=$(dirname "$(realpath "$0")")
work=$(realpath "$(mktemp -d)")  # the program reports real paths
game=
cleanup() {
  if [[ -n "$game" ]]; then kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $* ($SECONDS s)"; }

step "building the package"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/tamrix_${version}_amd64.deb
[[ -f "$deb" ]] || fail "no $(basename "$deb") in: $(ls "$work/out")"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6widgets6 libopenal1 libsndfile1; do
  [[ "$depends" == *"$library "* || "$depends" == *"$library," || "$depends" == *"$library" ]] \
    || fail "Depends lacks $library (shlibdeps)"
done
[[ "$depends" == *"fonts-dejavu-core"* ]] || fail "Depends lacks fonts-dejavu-core"
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for package in fonts-wqy-microhei qt6-translations-l10n; do
  [[ "$recommends" == *"$package"* ]] || fail "Recommends lacks $package"
done

step "lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

step "unpacking"
root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/games/tamrix usr/share/games/tamrix/Data/World.x usr/share/applications/tamrix.desktop \
    usr/share/metainfo/com.norvanta.tamrix.metainfo.xml usr/share/man/man6/tamrix.6.gz \
    usr/share/doc/tamrix/copyright usr/share/doc/tamrix/changelog.gz \
    usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/tamrix.png; do
  [[ -f "$root/$file" ]] || fail "the package lacks /$file"
done
desktop-file-validate "$root/usr/share/applications/tamrix.desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/com.norvanta.tamrix.metainfo.xml" || fail "appstreamcli"

step "the listing in ${#languages[@]} languages: translations, desktop entry, metainfo, screenshots"
"$here/listing_check.py" "$root" "${languages[@]}" || fail "the listing"

# Starts the unpacked program in folder $1 with its stderr in $2.
start_game() {
  mkdir -p "$1"
  (cd "$1" && XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" exec "$root/usr/games/tamrix" 2>"$2") &
  game=$!
}
stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}
# Every wait below ends as soon as what it waits for shows; the limits only bound a failing run
# on a loaded machine.
deadline() { echo $((SECONDS + 60)); }
# The first visible window titled "Tamrix", waited for; $1 is the game's stderr.
find_window() {
  local window="" limit
  limit=$(deadline)
  while (( SECONDS < limit )); do
    window=$(xdotool search --onlyvisible --name '^Tamrix$' 2>/dev/null | head -n 1) || true
    [[ -n "$window" ]] && break
    kill -0 "$game" 2>/dev/null || fail "the program ended early: $(cat "$1")"
    sleep 0.2
  done
  [[ -n "$window" ]] || fail "no window named Tamrix appeared"
  echo "$window"
}

step "starting the unpacked game from an unrelated folder"
start_game "$work/elsewhere" "$work/game.err"
window=$(find_window "$work/game.err")
# The render view is the launcher's 640 x 480 child window; xwininfo gives its place on screen.
# It shows the level once the camera has swept in from far away.
limit=$(deadline)
view="" colours=0
while (( SECONDS < limit )); do
  view=$(xwininfo -tree -id "$window" | awk '$0 ~ / 640x480\+/ { print $NF; exit }')
  if [[ -n "$view" ]]; then
    import -window root -crop "640x480${view}" "$work/view.png"
    colours=$(convert "$work/view.png" -format %k info:)
    (( colours > 200 )) && break
  fi
  kill -0 "$game" 2>/dev/null || fail "the program ended early: $(cat "$work/game.err")"
  sleep 0.2
done
[[ -n "$view" ]] || { xwininfo -tree -id "$window"; fail "no 640x480 render view in the launcher"; }
echo "render view at $view: $colours colours"
(( colours > 200 )) || fail "the render view shows $colours colours, not the level: $(cat "$work/game.err")"
grep -q "no game data" "$work/game.err" && fail "the program did not find its data: $(cat "$work/game.err")"
stop_game

step "starting it with no data anywhere"
rm -rf "$root/usr/share/games/tamrix/Data"
start_game "$work/nodata" "$work/nodata.err"
find_window "$work/nodata.err" >/dev/null
limit=$(deadline)
while (( SECONDS < limit )); do
  grep -q "^tamrix: " "$work/nodata.err" && break
  sleep 0.2
done
message=$(cat "$work/nodata.err")
echo "stderr: $message"
[[ $(grep -c "^tamrix: no game data" "$work/nodata.err") == 1 ]] || fail "not one message line on stderr"
for folder in "$work/nodata" "$root/usr/games" "$root/usr/share/games/tamrix"; do
  [[ "$message" == *"$folder"* ]] || fail "the message does not name $folder"
done
stop_game
step "done"
