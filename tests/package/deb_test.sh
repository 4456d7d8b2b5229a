#!/bin/sh
# The Debian package of a build folder: cpack -G DEB makes one .deb that holds the programs,
# QUENDRAL's data file, the manual pages, the programs' bash completions, the copyright file
# and the changelog, depends on the libraries the programs use and on what the pictures load
# at run time, passes lintian without an error or a warning, and works unpacked anywhere:
# QUENDRAL finds its data file beside it.
#   deb_test.sh BUILD_FOLDER [HARDENED]   (HARDENED 1: the build has the hardening flags)
set -eu
build=$1
hardened=${2:-0}
work=$(mktemp -d)
lintian_pid=
trap '[ -z "$lintian_pid" ] || kill "$lintian_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Errors and warnings fail; of lintian's notes only the hardening ones, and only in a build
# with the hardening flags (a sanitizer build has none). Lintian takes longest, a good part
# of it to load its checks: it starts first and is told the package once there is one, on
# its standard input (a FIFO that this script holds open until then), then looks at it while
# the other checks run, and is waited for at the end.
command -v lintian >/dev/null || fail "no lintian (tools/setup.sh installs it)"
mkfifo "$work/package"
exec 3<>"$work/package"
lintian --fail-on error,warning --display-info --packages-from-file - <"$work/package" 3>&- \
  >"$work/lintian" 2>"$work/lintian.err" &
lintian_pid=$!

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "not one package: $*"
deb=$1
printf '%s\n' "$deb" >&3
exec 3>&-

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
for file in bin/quendral bin/tavik bin/orva bin/nurik share/antenna-suite/CURVE-46.DAT \
  share/man/man1/quendral.1.gz share/man/man1/tavik.1.gz share/man/man1/orva.1.gz \
  share/man/man1/nurik.1.gz share/man/man7/antenna-suite.7.gz \
  share/man/man5/antenna-suite-formats.5.gz \
  share/doc/antenna-suite/copyright share/doc/antenna-suite/changelog.gz; do
  grep -qx "./usr/$file" "$work/contents" || fail "the package lacks /usr/$file"
done
# A bash completion for each program that the build made one for.
set -- "$build"/completions/*
[ -f "$1" ] || fail "the build made no bash completion"
for completion in "$@"; do
  file=share/bash-completion/completions/$(basename "$completion")
  grep -qx "./usr/$file" "$work/contents" || fail "the package lacks /usr/$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libncursesw6 libcairo2 libplplot plplot-driver-cairo \
  fonts-dejavu-core; do
  case ", $depends," in
    *", $library "* | *", $library,"* | *", $library"[0-9]*) ;;
    *) fail "Depends has no $library: $depends" ;;
  esac
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = nec2c ] || fail "Recommends is not nec2c: $recommends"

# What the programs say of their version, the manual pages and the changelog agree with the
# package's.
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -x "$deb" "$work/root"
for page in "$work"/root/usr/share/man/man*/*.gz; do
  gzip -dc "$page" | grep -q "^\.TH .* \"Antenna Suite $version\"" ||
    fail "$(basename "$page") is not of version $version"
done
gzip -dc "$work/root/usr/share/doc/antenna-suite/changelog.gz" | head -n 1 |
  grep -q "^antenna-suite ($version) " || fail "the changelog does not start with $version"

# Unpacked, and run from a folder that has no CURVE-46.DAT of its own.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
status=0
printf 'y\n1\n432\n10\nM\n4\n20\n3\nY\nNY\nY\nY\nY\n8\nY\n' |
  PATH=/nonexistent "$work/root/usr/bin/quendral" >"$work/pages" 2>"$work/errors" || status=$?
[ "$status" -eq 0 ] || fail "quendral ended with status $status: $(cat "$work/errors")"
grep -q 'CURVE-46.DAT CANNOT BE USED' "$work/pages" && fail "the data file was not found"
grep -q '^   DIRECTOR #  8 *300.00 *11.811$' "$work/pages" || fail "no element lengths"
# The pictures, with the libraries and the plotting driver the package depends on.
yagi="yagi --elements 10 --element-diameter 4 --boom-diameter 20 --mounting not-insulated"
# shellcheck disable=SC2086
"$work/root/usr/bin/quendral" $yagi --frequency 432 --format pdf --output "$work/t.pdf" &&
  "$work/root/usr/bin/quendral" $yagi --frequency 430:434 --plot --format pdf \
    --output "$work/p.pdf" || fail "quendral drew no template or plot"
for pdf in "$work/t.pdf" "$work/p.pdf"; do
  head -c 5 "$pdf" | grep -qx '%PDF-' || fail "$(basename "$pdf") is not a PDF"
done
"$work/root/usr/bin/quendral" --version | grep -qxF "quendral (Antenna Suite) $version" ||
  fail "not version $version"

status=0
wait "$lintian_pid" || status=$?
lintian_pid=
if [ "$status" -ne 0 ] ||
  { [ "$hardened" = 1 ] && grep -q '^[A-Z]: [^ ]*: hardening-' "$work/lintian"; }; then
  cat "$work/lintian" "$work/lintian.err" >&2
  fail "lintian: status $status, or a hardening note"
fi
echo "package ok: $(basename "$deb")"
