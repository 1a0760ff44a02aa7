# Cross-building for 32-bit ARM (Raspberry Pi OS 32-bit, the Pi Zero among them):
# ./run test-armhf, ./run package --arch armhf.
set(TIRVANE_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TIRVANE_QEMU qemu-arm)
set(TIRVANE_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch-cross.cmake)
