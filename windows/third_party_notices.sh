#!/usr/bin/env bash
# Writes THIRD-PARTY-NOTICES.txt for the Windows packages: a section for each
# library they carry, holding the copyright file of the Debian source package
# it was built from, then the licence of the game's font.
#   third_party_notices.sh LIBRARY_PREFIX FONT_LICENCE OUT_FILE
set -euo pipefail
prefix=$1 font=$2 out=$3

# The source folder a library of build/windows-libs was built from, as its
# stamp records it.
built_from() {
  local stamp="$prefix/.$1.done"
  [ -f "$stamp" ] || { echo "notices: $1 was not built here (no $stamp)" >&2; exit 1; }
  read -r folder _ <"$stamp"
  echo "$folder"
}

section() {  # title, where it is in the package, source package, copyright file
  [ -s "$4" ] || { echo "notices: no copyright file $4 for $1" >&2; exit 1; }
  printf '%s\n' "================================================================================" \
    "$1" "  in the package: $2" "  from Debian's source package $3" \
    "================================================================================" ""
  cat "$4"
  printf '\n\n'
}

# A library of build/windows-libs: its source package and version come from
# the .dsc that apt-get source left beside the folder it unpacked.
built_section() {  # title, where, stamp name
  local folder dsc name version
  folder=$(built_from "$3")
  for dsc in "$(dirname "$folder")"/*.dsc; do
    name=$(sed -n 's/^Source: //p' "$dsc")
    version=$(sed -n 's/^Version: //p' "$dsc")
    local upstream=${version#*:}
    [ "$name-${upstream%-*}" = "$(basename "$folder")" ] && break
    name=
  done
  [ -n "$name" ] || { echo "notices: no .dsc beside $folder" >&2; exit 1; }
  section "$1" "$2" "$name $version" "$folder/debian/copyright"
}

# A library of an installed Debian package of the cross tools.
installed_section() {  # title, where, binary package
  local source
  source=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$3")
  section "$1" "$2" "$source" "/usr/share/doc/$3/copyright"
}

{
  printf '%s\n' "ZeltavoMirabreth for Windows carries the libraries below, each under its own" \
    "licence, and the IPA Mincho font. The game itself is under the MIT licence" \
    "(LICENSE.txt)." ""
  built_section "SDL2" "SDL2.dll" sdl2
  built_section "SDL2_image, with its stb_image PNG decoder" "SDL2_image.dll" sdl2-image
  built_section "SDL2_mixer, with its stb_vorbis Ogg Vorbis decoder" "SDL2_mixer.dll" sdl2-mixer
  built_section "SDL2_ttf" "SDL2_ttf.dll" sdl2-ttf
  built_section "FreeType" "libfreetype.dll" freetype
  installed_section "zlib" "zlib1.dll" libz-mingw-w64
  built_section "SLEEF" "linked into zeltavo.exe and zeltavo-replay.exe" sleef
  built_section "CLI11" "compiled into zeltavo-replay.exe" cli11
  built_section "JSON for Modern C++" "compiled into zeltavo-replay.exe" nlohmann-json
  installed_section "MinGW-w64 winpthreads" "libwinpthread-1.dll" mingw-w64-x86-64-dev
  installed_section "The GCC runtime: libstdc++ and libgcc" "linked into zeltavo.exe and zeltavo-replay.exe" \
    gcc-mingw-w64-x86-64-posix-runtime
  section "IPA Mincho font" "data\\data1.qkrn" "$(dpkg-query -W -f='${source:Package} ${source:Version}' fonts-ipafont-mincho)" \
    "$font"
} | sed 's/$/\r/' >"$out"
