# Cross-building for 32-bit ARM (Raspberry Pi OS 32-bit on an ARMv7-A Pi: Pi 2 and later,
# Zero 2 W): ./run test-armhf, ./run package --arch armhf.
set(TIRVANE_TRIPLET arm-linux-gnueabihf)
# GCC notes, for each vector of small classes, that passing its iterators changed in GCC 7.1:
# every object here is built by one compiler, so the note tells nothing.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TIRVANE_QEMU qemu-arm)
set(TIRVANE_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch-cross.cmake)
