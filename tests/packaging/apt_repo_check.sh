#!/usr/bin/env bash
# The apt repository as a user meets it, in a clean system of one Debian release:
#   apt_repo_check.sh RELEASE CLEAN_ROOT WORK ARCHIVES DEB...
# DEB... are that release's packages, for this machine's architecture and others. Signed with
# the key TIRVANE_SIGNING_KEY names (a throw-away one in the tests): a repository of an
# earlier version (the same packages with a lower version number) served on the loopback; in
# a copy of CLEAN_ROOT (a system of RELEASE with nothing but apt) the key and the source put
# where README says, both packages installed, the windows started, the command line
# answering; the repository then published at this version and the system upgraded with
# apt-get upgrade. For each other architecture, apt's resolver installs both packages into
# an empty system of that architecture (downloads kept in ARCHIVES for the next run), and the
# programs run under qemu with those libraries as the root. Then both packages purged,
# leaving no file of theirs; and a repository whose Release was changed after signing
# refused by apt. Run as root; WORK is left for a look afterwards.
set -euo pipefail
[ $# -ge 5 ] || { echo "usage: apt_repo_check.sh RELEASE CLEAN_ROOT WORK ARCHIVES DEB..." >&2; exit 2; }
release=$1 clean_root=$2 work=$3 archives=$4
shift 4
debs=("$@")
native=$(dpkg --print-architecture)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
fail() { echo "apt repository on $release: $*" >&2; exit 1; }

rm -rf --one-file-system "$work"
mkdir -p "$work"
root=$work/root
server=""
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    for mounted in "$root/dev" "$root/proc"; do
        if mountpoint -q "$mounted"; then umount -R "$mounted"; fi
    done
}
trap cleanup EXIT

# The earlier version: the same packages, numbered lower.
version=$(dpkg-deb -f "${debs[0]}" Version)
earlier="${version%-*}-0~earlier"
earlier_debs=()
for deb in "${debs[@]}"; do
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb is not at $version"
    unpacked=$work/earlier/$(basename "$deb" .deb)
    mkdir -p "$unpacked"
    dpkg-deb -R "$deb" "$unpacked"
    sed -i "s/^Version: .*/Version: $earlier/; s/(= $version)/(= $earlier)/g" "$unpacked/DEBIAN/control"
    earlier_debs+=("$work/earlier/$(dpkg-deb -f "$deb" Package)_${earlier}_$(dpkg-deb -f "$deb" Architecture).deb")
    dpkg-deb -b --root-owner-group "$unpacked" "${earlier_debs[-1]}" >/dev/null
done
others=()
for deb in "${debs[@]}"; do
    arch=$(dpkg-deb -f "$deb" Architecture)
    [ "$arch" = "$native" ] || [[ " ${others[*]} " == *" $arch "* ]] || others+=("$arch")
done

# The repository folder, served on this machine as a static host would.
repo=$work/repo
port_file=$work/port
python3 - "$work" "$port_file" <<'EOF' &
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
handler.func.log_message = lambda *args: None
with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as httpd:
    with open(sys.argv[2], "w") as out:
        out.write(str(httpd.server_address[1]))
    httpd.serve_forever()
EOF
server=$!
for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.1; done
url="http://127.0.0.1:$(cat "$port_file")/repo/"
bash "$here/packaging/make_apt_repo.sh" "$repo" "$url" "$release" "${earlier_debs[@]}"

# A clean system of the release, as the user has it.
cp -a "$clean_root" "$root"
mount -t proc proc "$root/proc"
mount --rbind --make-rslave /dev "$root/dev"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive /bin/sh -c "$1"; }
# apt's words, with any warning (a key apt finds weak, a signature it doubts) failing the run.
apt_in_root() {
    local log=$work/apt.log
    in_root "apt-get -q $1" >"$log" 2>&1 || { cat "$log" >&2; fail "apt-get $1 failed"; }
    if grep -E '^(W|E): ' "$log" >&2; then fail "apt-get $1 warned"; fi
}

# README's steps: the key under /etc/apt/keyrings, the source in deb822, then install.
install -d -m 0755 "$root/etc/apt/keyrings"
install -m 0644 "$repo/tirvane-archive-keyring.asc" "$root/etc/apt/keyrings/tirvane.asc"
install -m 0644 "$repo/tirvane-$release.sources" "$root/etc/apt/sources.list.d/tirvane.sources"
apt_in_root update
apt_in_root "install -y --no-install-recommends tirvane-cli"
[ "$(in_root 'dpkg-query -W -f "\${Version}" tirvane-cli')" = "$earlier" ] || fail "tirvane-cli $earlier was not installed"
[ "$(in_root 'tirvane grid EM13NA JO01UB')" = "41 7744" ] || fail "tirvane did not answer 41 7744"
apt_in_root "install -y --no-install-recommends tirvane"
for program in almanor loxbear; do
    status=0
    in_root "QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/$program" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "$program ended with status $status"
done
echo "$release: both packages installed from the repository, the command line answered, the windows started"

# This version published: apt-get upgrade moves to it.
bash "$here/packaging/make_apt_repo.sh" "$repo" "$url" "$release" "${debs[@]}"
apt_in_root update
apt_in_root "upgrade -y"
for package in tirvane tirvane-cli; do
    [ "$(in_root "dpkg-query -W -f '\${Version}' $package")" = "$version" ] || fail "$package was not upgraded to $version"
done
[ "$(in_root 'tirvane grid EM13NA JO01UB')" = "41 7744" ] || fail "the upgraded tirvane did not answer 41 7744"
echo "$release: upgraded from $earlier to $version"

# The other architectures, where a whole emulated system would be too slow: apt's resolver,
# from an empty system of that architecture (no package known to dpkg), installs both
# packages with all they need from the release and the repository; the files of what they
# need, unpacked, are the root our packages are then installed into by dpkg (at the earlier
# version, then upgraded to this one) and the programs run in under qemu. Told that the
# earlier version is installed with all it needs, apt's resolver upgrades both. Our packages
# have no maintainer scripts, so nothing of the other architecture runs outside qemu.
qemu_of() {
    case "$1" in
    arm64) echo qemu-aarch64 ;;
    armhf) echo qemu-arm ;;
    *) fail "no emulator for $1" ;;
    esac
}
for arch in "${others[@]}"; do
    state=/tmp/apt-$arch
    cache=$archives/$release-$arch
    mkdir -p "$cache" "$root$state/lists/partial" "$root$state/archives/partial"
    : >"$root$state/status"
    find "$cache" -name '*.deb' -exec cp -t "$root$state/archives/" {} +
    foreign="-o APT::Architecture=$arch -o APT::Architectures=$arch -o Dir::State::status=$state/status"
    foreign+=" -o Dir::State::Lists=$state/lists -o Dir::Cache::archives=$state/archives"
    foreign+=" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache="
    apt_in_root "$foreign update"
    apt_in_root "$foreign install -y --no-install-recommends --download-only tirvane tirvane-cli"
    plan=$(in_root "apt-get -q $foreign install -s --no-install-recommends tirvane tirvane-cli" | sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*/\1 \2/p')
    grep -qx "tirvane $version" <<<"$plan" && grep -qx "tirvane-cli $version" <<<"$plan" ||
        fail "apt would not install tirvane and tirvane-cli $version for $arch: $plan"
    cp -n "$root$state/archives/"*.deb "$cache/"
    system=$work/$arch-system
    rm -rf "$system"
    mkdir -p "$system"
    installed=$root$state/status
    : >"$installed"
    while read -r package package_version; do
        file=$root$state/archives/${package}_${package_version//:/%3a}
        if [ -f "${file}_$arch.deb" ]; then file+=_$arch.deb; else file+=_all.deb; fi
        case "$package" in
        tirvane | tirvane-cli) file=$work/earlier/${package}_${earlier}_$arch.deb ;;
        *) dpkg-deb -x "$file" "$system" ;;
        esac
        { dpkg-deb -f "$file" | sed "/^$/d"; echo "Status: install ok installed"; echo; } >>"$installed"
    done <<<"$plan"
    upgrade=$(in_root "apt-get -q $foreign -s upgrade" | sed -n 's/^Inst \([^ ]*\) \[\([^]]*\)\] (\([^ ]*\) .*/\1 \2 \3/p' | sort)
    [ "$upgrade" = "$(printf 'tirvane %s %s\ntirvane-cli %s %s' "$earlier" "$version" "$earlier" "$version")" ] ||
        fail "apt would not upgrade both packages from $earlier to $version for $arch: $upgrade"
    dpkg_in_system() {
        dpkg --root="$system" --force-architecture --force-depends --force-bad-path "$@" >>"$work/$arch-dpkg.log" 2>&1 ||
            { cat "$work/$arch-dpkg.log" >&2; fail "dpkg $* failed for $arch"; }
    }
    mkdir -p "$system/var/lib/dpkg/info" "$system/var/lib/dpkg/updates"
    : >"$system/var/lib/dpkg/status"
    dpkg_in_system -i "$work/earlier/tirvane-cli_${earlier}_$arch.deb" "$work/earlier/tirvane_${earlier}_$arch.deb"
    our_debs=()
    for deb in "${debs[@]}"; do [ "$(dpkg-deb -f "$deb" Architecture)" != "$arch" ] || our_debs+=("$deb"); done
    dpkg_in_system -i "${our_debs[@]}"
    for package in tirvane tirvane-cli; do
        [ "$(dpkg-query --root="$system" -W -f '${Version}' "$package")" = "$version" ] ||
            fail "$package for $arch was not upgraded to $version by dpkg"
    done
    # Debian 13's packages keep everything under /usr; the system's own links to it are made
    # at installation, which unpacking does not do.
    for top in bin sbin lib; do
        [ -e "$system/$top" ] || ln -s "usr/$top" "$system/$top"
    done
    emulator=$(qemu_of "$arch")
    [ "$($emulator -L "$system" "$system/usr/bin/tirvane" grid EM13NA JO01UB)" = "41 7744" ] ||
        fail "tirvane for $arch did not answer 41 7744 with $release's libraries"
    # Open problem: Almanor with Debian 13's Qt 6.8 under this machine's qemu-user 7.2 has
    # crashed at start (SIGSEGV in a std::map insertion) in some runs and not in others. Not
    # yet explained, so it is told here and does not fail the check; the command line must
    # answer.
    windows="the windows started"
    for program in almanor loxbear; do
        status=0
        QT_QPA_PLATFORM=offscreen timeout 5 "$emulator" -L "$system" "$system/usr/bin/$program" >"$work/$arch-$program.log" 2>&1 || status=$?
        if [ "$status" -ne 124 ]; then
            echo "OPEN PROBLEM: $release ($arch): $program ended with status $status under $emulator ($(tail -n1 "$work/$arch-$program.log"))"
            windows="a window did not stay up (above)"
        fi
    done
    echo "$release ($arch): apt resolved both packages from an empty system ($(wc -l <<<"$plan") packages) and the upgrade from $earlier; dpkg installed and upgraded them; tirvane answered and $windows under $emulator"
    ours=$(dpkg-query --root="$system" -L tirvane tirvane-cli | sort -u)
    dpkg_in_system --purge tirvane tirvane-cli
    while read -r path; do
        if [ -n "$path" ] && [ -e "$system$path" ] && ! [ -d "$system$path" ]; then fail "$arch: left behind after purge: $path"; fi
    done <<<"$ours"
    [ -z "$(dpkg-query --root="$system" -W -f '${db:Status-Abbrev}\n' tirvane tirvane-cli 2>/dev/null | grep -v '^un' || true)" ] ||
        fail "dpkg still knows the packages for $arch after purge"
    echo "$release ($arch): purged, no file left"
done

# Purged, nothing of ours is left.
ours=$(in_root 'dpkg-query -L tirvane tirvane-cli' | sort -u)
apt_in_root "purge -y tirvane tirvane-cli"
left=()
while read -r path; do
    [ -n "$path" ] || continue
    if [ -e "$root$path" ] && ! [ -d "$root$path" ]; then left+=("$path"); fi
done <<<"$ours"
[ ${#left[@]} -eq 0 ] || fail "left behind after purge: ${left[*]}"
[ -z "$(in_root 'dpkg-query -W -f "\${db:Status-Abbrev}\n" tirvane tirvane-cli 2>/dev/null | grep -v "^un"' || true)" ] ||
    fail "dpkg still knows the packages after purge"
echo "$release: purged, no file left"

# A repository changed after signing is refused, and nothing is installed from it.
tampered=$work/tampered
cp -a "$repo" "$tampered"
sed -i "s/^Description: .*/Description: not what was signed/" "$tampered/dists/$release/InRelease" "$tampered/dists/$release/Release"
sed -i "s|$url|${url%repo/}tampered/|" "$root/etc/apt/sources.list.d/tirvane.sources"
status=0
in_root "apt-get -q update" >"$work/tampered.log" 2>&1 || status=$?
[ "$status" -ne 0 ] && grep -qi "signature" "$work/tampered.log" ||
    { cat "$work/tampered.log" >&2; fail "apt-get update took a changed repository (status $status)"; }
status=0
in_root "apt-get -q install -y --no-install-recommends tirvane-cli" >>"$work/tampered.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "tirvane-cli was installed from a repository whose signature does not verify"
echo "$release: a changed repository refused:"
grep -i 'signature\|not signed' "$work/tampered.log"
