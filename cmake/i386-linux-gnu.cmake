# Toolchain for the 32-bit deliverable (Brisko32) on an x86_64 Debian machine with the i386
# multiarch -dev packages and g++-multilib installed.
set (CMAKE_SYSTEM_NAME Linux)
set (CMAKE_SYSTEM_PROCESSOR i686)
set (CMAKE_C_COMPILER gcc)
set (CMAKE_CXX_COMPILER g++)
# Arithmetic on SSE2, which every CPU that runs a 32-bit host today has, rather than on the
# x87 unit, whose wider intermediate results differ from the 64-bit build's and which is slower
# outside the SIMD loops.
set (CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set (CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set (CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set (CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set (CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")
set (CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set (CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set (ENV{PKG_CONFIG_LIBDIR} "/usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig")
