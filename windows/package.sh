#!/usr/bin/env bash
# Packs the Windows build: the portable zip and the NSIS installer, both of
# the same stripped programs, their DLLs, the native build's data, README.txt,
# the game's LICENSE.txt and the THIRD-PARTY-NOTICES.txt of what it carries.
#   package.sh WINDOWS_BUILD LIBRARY_PREFIX OUT_DIR
set -euo pipefail
mkdir -p "$3"
build=$(cd "$1" && pwd) prefix=$(cd "$2" && pwd) out=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
data=$(sed -n 's/^ZELTAVO_NATIVE_BUILD:PATH=//p' "$build/CMakeCache.txt")/data
name=zeltavo-mirabreth-$version-windows-x64
stage="$out/$name"
rm -rf "$stage"
mkdir -p "$stage"

cp "$build/src/shell/zeltavo.exe" "$build/tools/replay/zeltavo-replay.exe" "$stage/"
cp "$prefix"/bin/SDL2.dll "$prefix"/bin/SDL2_image.dll "$prefix"/bin/SDL2_mixer.dll "$prefix"/bin/SDL2_ttf.dll \
  "$prefix"/bin/libfreetype.dll /usr/x86_64-w64-mingw32/lib/zlib1.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll \
  "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll
cp -r "$data" "$stage/data"
sed "s/@VERSION@/$version/g; s/\$/\r/" "$here/README.txt" >"$stage/README.txt"
root=$(cd "$here/.." && pwd)
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
bash "$here/third_party_notices.sh" "$prefix" "$data/data1.qkrn.LICENSE.txt" "$stage/THIRD-PARTY-NOTICES.txt"

# Every DLL a program names is Windows' own or one of those packed here.
for file in "$stage"/*.exe "$stage"/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    case "${dll,,}" in
      kernel32.dll | user32.dll | gdi32.dll | shell32.dll | ole32.dll | oleaut32.dll | advapi32.dll | imm32.dll | \
        setupapi.dll | version.dll | winmm.dll | msvcrt.dll) ;;
      *) [ -f "$stage/$dll" ] || { echo "package: $(basename "$file") needs $dll, which is not packed" >&2; exit 1; } ;;
    esac
  done
done

rm -f "$out/$name.zip"
(cd "$out" && zip -q -r -X "$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUT="$out/zeltavo-mirabreth-$version-setup.exe" \
  -DICON="$build/windows/zeltavo.ico" "$here/installer.nsi"
echo "package: $out/$name.zip"
echo "package: $out/zeltavo-mirabreth-$version-setup.exe"
