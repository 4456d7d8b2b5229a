#!/bin/sh
# The Debian package of a build folder: cpack -G DEB makes one .deb that holds the programs,
# QUENDRAL's data file, the manual pages and the copyright file, depends on the libraries
# the programs use, and works unpacked anywhere: QUENDRAL finds its data file beside it.
#   deb_test.sh BUILD_FOLDER
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "not one package: $*"
deb=$1

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
for file in bin/quendral bin/tavik bin/orva bin/nurik share/antenna-suite/CURVE-46.DAT \
  share/man/man1/quendral.1 share/man/man1/tavik.1 share/man/man1/orva.1 \
  share/man/man1/nurik.1 share/man/man7/antenna-suite.7 share/doc/antenna-suite/copyright; do
  grep -qx "./usr/$file" "$work/contents" || fail "the package lacks /usr/$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libncursesw6; do
  case ", $depends," in
    *", $library "*) ;;
    *) fail "Depends has no $library: $depends" ;;
  esac
done

# Unpacked, and run from a folder that has no CURVE-46.DAT of its own.
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
status=0
printf 'y\n1\n432\n10\nM\n4\n20\n3\nY\nNY\nY\nY\nY\n8\nY\n' |
  PATH=/nonexistent "$work/root/usr/bin/quendral" >"$work/pages" 2>"$work/errors" || status=$?
[ "$status" -eq 0 ] || fail "quendral ended with status $status: $(cat "$work/errors")"
grep -q 'CURVE-46.DAT CANNOT BE USED' "$work/pages" && fail "the data file was not found"
grep -q '^   DIRECTOR #  8 *300.00 *11.811$' "$work/pages" || fail "no element lengths"
"$work/root/usr/bin/quendral" --version | grep -qx 'quendral (Antenna Suite) [0-9.]*' ||
  fail "no version"
echo "package ok: $(basename "$deb")"
