# Shared part of the toolchain files for Debian's cross compilers with multiarch libraries:
# the target's libraries (Qt, MPFR, ...) are installed beside the build machine's, as
# package:arch, under /usr/lib/<triplet>; Qt's tools (moc, uic) are the build machine's.
# Set TIRVANE_TRIPLET, CMAKE_SYSTEM_PROCESSOR and TIRVANE_QEMU before including this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TIRVANE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TIRVANE_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TIRVANE_TRIPLET})
set(CMAKE_PREFIX_PATH /usr/lib/${TIRVANE_TRIPLET}/cmake)
set(CMAKE_FIND_ROOT_PATH /usr/${TIRVANE_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Programs built for the target run here under qemu-user, with the target's multiarch C
# library and its own loader (/lib/ld-linux-*.so). The cross compiler's copy of the C
# library under /usr/<triplet> is another build of it: a program started with that loader
# but the multiarch libc.so hangs or crashes as soon as it starts a thread.
set(CMAKE_CROSSCOMPILING_EMULATOR ${TIRVANE_QEMU} -L /)
# The package's dependencies are read from the target's libraries.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${TIRVANE_DEBIAN_ARCH})
