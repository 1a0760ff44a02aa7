# Cross-building for 64-bit ARM (a Raspberry Pi with a 64-bit system): ./run test-arm64,
# ./run package --arch arm64.
set(TIRVANE_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TIRVANE_QEMU qemu-aarch64)
set(TIRVANE_DEBIAN_ARCH arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch-cross.cmake)
