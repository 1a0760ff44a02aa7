#!/usr/bin/env bash
# GNU MPFR and GMP built as static WebAssembly libraries with Debian's emscripten, from
# Debian's own source packages: the extended arithmetic of the web build runs on them, as
# on ARM. Usage: tools/build_wasm_mpfr.sh PREFIX (the libraries and headers go there;
# nothing is done when PREFIX already holds them). Needs deb-src in the apt sources.
set -euo pipefail
prefix=$1
[ -f "$prefix/lib/libmpfr.a" ] && [ -f "$prefix/lib/libgmp.a" ] && exit 0
sources=$(mktemp -d)
trap 'rm -rf "$sources"' EXIT
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
cd "$sources"
apt-get source -q gmp mpfr4 >/dev/null
# emcc's optimiser finds its node modules there.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)

cd "$sources"/gmp-*/
# Debian's GMP source leaves out the manual, which configure still lists.
mkdir -p doc
[ -f doc/Makefile.in ] || printf 'all:\ninstall:\nclean:\ndistclean:\n' >doc/Makefile.in
emconfigure ./configure --host none --disable-assembly --disable-shared --enable-static \
    --prefix="$prefix" CFLAGS="-O2" >/dev/null
emmake make -j "$jobs" >/dev/null
emmake make install >/dev/null

cd "$sources"/mpfr4-*/
emconfigure ./configure --host=wasm32-unknown-emscripten --disable-shared --enable-static \
    --with-gmp="$prefix" --prefix="$prefix" CFLAGS="-O2" >/dev/null
emmake make -j "$jobs" >/dev/null
emmake make install >/dev/null
echo "MPFR and GMP for WebAssembly in $prefix"
