# Building for the browser (WebAssembly) with Debian's emscripten: ./run test-web. The
# extended arithmetic is the MPFR software type, as on ARM (wasm's long double is binary128);
# MPFR and GMP come from TIRVANE_WASM_PREFIX (tools/build_wasm_mpfr.sh builds them there).
# Programs built for tests run under node.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)  # Emscripten's own file would say "x86"
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT TIRVANE_WASM_PREFIX)
  set(TIRVANE_WASM_PREFIX $ENV{TIRVANE_WASM_PREFIX})
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${TIRVANE_WASM_PREFIX})
# The run-time's floating-point faults are C++ exceptions: wasm's own exception handling.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions")
# Programs grow their memory as they need. Their allocator is emscripten's small one
# (emmalloc): the pages' .wasm 8 KB smaller, and no click or run measurably slower, since the
# arithmetic allocates nothing and a click only a few hundred strings. Test programs run
# under node (the tests' folders add node's own link options).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sMALLOC=emmalloc")
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
# Test programs load their .wasm at once (node's own fetch would need a server) and read the
# machine's files directly.
set(TIRVANE_NODE_LINK_OPTIONS -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1)
# No threads in these programs.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
