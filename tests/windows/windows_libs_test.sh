#!/usr/bin/env bash
# scripts/windows-libs against a fake mirror and a fake CMake, in a copy of
# the project under WORK_DIR: it builds the one version of each library it
# names, or says which it cannot fetch before building anything; an
# interrupted fetch, a failed build and the folders an earlier failed build
# of bookworm's SLEEF left do not stop the next run; a finished run is not
# built again.
#   windows_libs_test.sh PROJECT_DIR WORK_DIR
set -euo pipefail
project=$1 work=$2
rm -rf "$work"
mkdir -p "$work/project/scripts" "$work/project/cmake" "$work/bin"
cp "$project/scripts/windows-libs" "$work/project/scripts/"
touch "$work/project/cmake/x86_64-w64-mingw32.cmake"
libs=$work/project/build/windows-libs
fail() { echo "windows-libs test: $*" >&2; cat "$work/out" >&2; exit 1; }

# apt-get source PACKAGE=VERSION, from a mirror serving what $work/served
# lists; one named in $work/interrupted is cut off after unpacking a part.
cat >"$work/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
[ "$1" = source ] || exit 2
spec=${*: -1} package=${spec%%=*} version=${spec#*=}
grep -qxF "$spec" "$FAKE_DIR/served" || { echo "E: Can not find version '$version' of package '$package'" >&2; exit 100; }
folder=$package-${version%-*}
mkdir -p "$folder/debian"
printf 'Source: %s\nVersion: %s\n' "$package" "$version" >"${package}_$version.dsc"
grep -qxF "$spec" "$FAKE_DIR/interrupted" 2>/dev/null && { echo "E: Connection timed out" >&2; exit 100; }
echo "copyright of $spec" >"$folder/debian/copyright"
# bookworm's SLEEF includes <Windows.h>, which MinGW spells windows.h.
[ "$spec" != sleef=3.5.1-3 ] || touch "$folder/includes-Windows.h"
FAKE
# cmake -S SOURCE -B DIR OPTIONS, --build DIR, --install DIR. As CMake does,
# a folder configured from one source refuses another; a cross build whose
# source is named in $work/broken fails.
cat >"$work/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
cache() { sed -n "s/^$2=//p" "$1/CMakeCache.txt"; }
case $1 in
  -S)
    source=$2 dir=$4
    shift 4
    if [ -f "$dir/CMakeCache.txt" ] && [ "$(cache "$dir" CMAKE_HOME_DIRECTORY)" != "$source" ]; then
      echo "CMake Error: The source \"$source/CMakeLists.txt\" does not match the source" \
        "\"$(cache "$dir" CMAKE_HOME_DIRECTORY)/CMakeLists.txt\" used to generate cache." >&2
      exit 1
    fi
    mkdir -p "$dir"
    { echo "CMAKE_HOME_DIRECTORY=$source"; printf '%s\n' "${@#-D}"; } >"$dir/CMakeCache.txt" ;;
  --build)
    source=$(cache "$2" CMAKE_HOME_DIRECTORY)
    if [ -n "$(cache "$2" CMAKE_TOOLCHAIN_FILE)" ]; then
      [ ! -e "$source/includes-Windows.h" ] || { echo "fatal error: Windows.h: No such file or directory" >&2; exit 1; }
      ! grep -qxF "$(basename "$source")" "$FAKE_DIR/broken" 2>/dev/null || { echo "make: *** Error 1" >&2; exit 1; }
      native=$(cache "$2" NATIVE_BUILD_DIR)
      [ -z "$native" ] || [ -f "$native/built" ] || { echo "no native helpers in $native" >&2; exit 1; }
    fi
    touch "$2/built" ;;
  --install)
    prefix=$(cache "$2" CMAKE_INSTALL_PREFIX)
    mkdir -p "$prefix/lib"
    basename "$(cache "$2" CMAKE_HOME_DIRECTORY)" >"$prefix/lib/$(basename "$(cache "$2" CMAKE_HOME_DIRECTORY)").a" ;;
  *) exit 2 ;;
esac
FAKE
chmod +x "$work/bin/apt-get" "$work/bin/cmake"
export PATH="$work/bin:$PATH" FAKE_DIR=$work

pinned="libsdl2=2.26.5+dfsg-1 libsdl2-image=2.6.3+dfsg-1 libsdl2-mixer=2.6.2+dfsg-2 freetype=2.12.1+dfsg-5+deb12u4
libsdl2-ttf=2.20.1+dfsg-2 googletest=1.12.1-0.2 cli11=2.1.2+ds-1 nlohmann-json3=3.11.2-2"
run() { bash "$work/project/scripts/windows-libs" >"$work/out" 2>&1; }
leftovers() { find "$libs" -maxdepth 2 \( -name '*.part' -o -name 'build-*' \) ! -name '*.log'; }

# 1. A mirror serving bookworm's SLEEF and not the version the build is made with.
printf '%s\n' $pinned sleef=3.5.1-3 >"$work/served"
if run; then fail "it built with SLEEF 3.6.1-3 refused"; fi
grep -q '^windows-libs: sleef 3.6.1-3 cannot be fetched' "$work/out" || fail "no word that sleef 3.6.1-3 cannot be fetched"
grep -q "E: Can not find version '3.6.1-3'" "$work/out" || fail "apt-get's reason is not shown"
[ -z "$(ls -A "$libs/prefix")" ] || fail "it built before every source was there: $(ls -A "$libs/prefix")"
! ls -d "$libs"/src/sleef_3.5.1* 2>/dev/null || fail "it fetched another SLEEF"

# 2. The mirror serves it now, but the fetch of CLI11 is cut off halfway.
echo sleef=3.6.1-3 >>"$work/served"
echo cli11=2.1.2+ds-1 >"$work/interrupted"
if run; then fail "an interrupted fetch passed"; fi
grep -q '^windows-libs: cli11 2.1.2+ds-1 cannot be fetched' "$work/out" || fail "the interrupted fetch is not told"
[ -z "$(leftovers)" ] || fail "the interrupted fetch left $(leftovers)"

# 3. The cross build of SLEEF fails, over the folders that a failed build of
# bookworm's SLEEF left: a native build configured from that source.
rm "$work/interrupted"
mkdir -p "$libs/build-sleef-native" "$libs/build-sleef"
echo "CMAKE_HOME_DIRECTORY=$libs/src/sleef-3.5.1" >"$libs/build-sleef-native/CMakeCache.txt"
echo sleef-3.6.1 >"$work/broken"
if run; then fail "a failed build passed"; fi
grep -q '^windows-libs: sleef failed, see .*build-sleef.log' "$work/out" || fail "the failed build is not told"
[ ! -e "$libs/prefix/.sleef.done" ] || fail "a failed build is stamped as built"
[ -f "$libs/prefix/.sdl2.done" ] || fail "the libraries before SLEEF were not built"

# 4. Then everything builds, SLEEF and CLI11 from their pinned sources.
rm "$work/broken"
run || fail "the run after the failures failed"
for stamp in sdl2 sdl2-image sdl2-mixer freetype sdl2-ttf sleef googletest cli11 nlohmann-json; do
  [ -f "$libs/prefix/.$stamp.done" ] || fail "$stamp is not built"
done
grep -q "^$libs/src/sleef_3.6.1-3/sleef-3.6.1 " "$libs/prefix/.sleef.done" || fail "SLEEF is not 3.6.1-3: $(cat "$libs/prefix/.sleef.done")"
[ -f "$libs/src/cli11_2.1.2+ds-1/cli11-2.1.2+ds/debian/copyright" ] || fail "CLI11's interrupted source was used"
grep -q 'building sdl2$' "$work/out" && fail "SDL2 was built again"
[ -z "$(leftovers)" ] || fail "build folders are left: $(leftovers)"

# 5. A finished run has nothing more to build.
run || fail "the second run failed"
grep -q building "$work/out" && fail "a finished run built again"
echo "windows-libs test: ok"
