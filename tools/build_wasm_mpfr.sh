#!/usr/bin/env bash
# GNU MPFR and GMP built as static WebAssembly libraries with Debian's emscripten, from
# Debian's own source packages: the extended arithmetic of the web build runs on them, as
# on ARM. Usage: tools/build_wasm_mpfr.sh PREFIX (the libraries and headers go there;
# nothing is done when PREFIX already holds them, and PREFIX appears only once it is whole).
# Needs deb-src in the apt sources.
set -euo pipefail
final=$1
built() { [ -f "$final/lib/libmpfr.a" ] && [ -f "$final/lib/libgmp.a" ]; }
built && exit 0
mkdir -p "$(dirname "$final")"
# One builder at a time (two commands that build the site may run at once): the others wait
# for it and then find them built.
exec {lock}>"$final.lock"
flock -n "$lock" || { echo "GMP and MPFR for WebAssembly are being built by another command: waiting for it"; flock "$lock"; }
built && exit 0
sources=$(mktemp -d)
final=$(cd "$(dirname "$final")" && pwd)/$(basename "$final")
prefix=$(mktemp -d "$final.partial.XXXXXX")
trap 'rm -rf "$sources" "$prefix"' EXIT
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
rm -rf "$final"
mv "$prefix" "$final"
echo "MPFR and GMP for WebAssembly in $final"
