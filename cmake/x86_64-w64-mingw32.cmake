# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix-thread
# compilers, for std::thread) and the libraries that scripts/setup --windows
# builds from Debian's sources into build/windows-libs/prefix.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(DEFINED ENV{ZELTAVO_WINDOWS_PREFIX})
  set(ZELTAVO_WINDOWS_PREFIX $ENV{ZELTAVO_WINDOWS_PREFIX})
else()
  get_filename_component(ZELTAVO_WINDOWS_PREFIX ${CMAKE_CURRENT_LIST_DIR}/../build/windows-libs/prefix ABSOLUTE)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZELTAVO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config answers with these libraries and Debian's MinGW ones (zlib)
# only, leaving out the MinGW system folders the compiler knows itself.
set(ENV{PKG_CONFIG_LIBDIR} ${ZELTAVO_WINDOWS_PREFIX}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSTEM_INCLUDE_PATH} /usr/x86_64-w64-mingw32/include)
set(ENV{PKG_CONFIG_SYSTEM_LIBRARY_PATH} /usr/x86_64-w64-mingw32/lib)
unset(ENV{PKG_CONFIG_PATH})

# The C++ runtime goes into each program, so only the thread library's DLL
# travels beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
# Test programs run under Wine (gtest_discover_tests and try_run use it).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
