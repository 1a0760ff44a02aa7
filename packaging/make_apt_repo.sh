#!/usr/bin/env bash
# The signed apt repository, as a plain folder any static web host can serve:
#   make_apt_repo.sh OUT URL SUITE DEB...
# OUT gets pool/main/t/tirvane/ with the packages, dists/SUITE/ with one Packages index per
# architecture (component main), Release signed as InRelease and Release.gpg, and for users
# the public key (tirvane-archive-keyring.asc) and tirvane-SUITE.sources naming URL. One
# folder takes one suite per Debian release: run once for each, with that release's packages.
# The signing key is the maintainer's: an OpenPGP secret key file, without a passphrase,
# named by TIRVANE_SIGNING_KEY, read into a keyring of this run only. It must be one that apt
# on every release accepts without a warning: Ed25519, or RSA of 3072 bits or more.
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: make_apt_repo.sh OUT URL SUITE DEB..." >&2; exit 2; }
out=$1 url=$2 suite=$3
shift 3
[ -n "${TIRVANE_SIGNING_KEY:-}" ] && [ -r "$TIRVANE_SIGNING_KEY" ] ||
    { echo "the signing key: TIRVANE_SIGNING_KEY=FILE (an OpenPGP secret key without a passphrase)" >&2; exit 2; }
case "$url" in
    http://* | https://*) ;;
    *) echo "the repository's address must begin with https:// (or http://): $url" >&2; exit 2 ;;
esac
[[ "$url" == */ ]] || url+=/
[[ "$suite" =~ ^[a-z]+$ ]] || { echo "a release's code name: $suite" >&2; exit 2; }

keyring=$(mktemp -d)
trap 'gpgconf --homedir "$keyring" --kill gpg-agent 2>/dev/null; rm -rf "$keyring"' EXIT
gpg() { command gpg --homedir "$keyring" --batch --quiet "$@"; }
gpg --import "$TIRVANE_SIGNING_KEY"
fingerprint=$(gpg --list-secret-keys --with-colons | awk -F: '$1 == "fpr" { print $10; exit }')
[ -n "$fingerprint" ] || { echo "$TIRVANE_SIGNING_KEY holds no secret key" >&2; exit 2; }
# apt on Debian 13 refuses weak keys: algorithm 22 is EdDSA (Ed25519), 1 is RSA.
read -r algorithm bits < <(gpg --list-secret-keys --with-colons | awk -F: '$1 == "sec" { print $4, $3; exit }')
if ! { [ "$algorithm" = 22 ] || { [ "$algorithm" = 1 ] && [ "$bits" -ge 3072 ]; }; }; then
    echo "apt refuses this signing key (algorithm $algorithm, $bits bits): use Ed25519 or RSA of 3072 bits or more" >&2
    exit 2
fi

pool=pool/main/t/tirvane
mkdir -p "$out/$pool"
rm -rf "$out/dists/$suite"
architectures=()
for deb in "$@"; do
    cp "$deb" "$out/$pool/"
    architectures+=("$(dpkg-deb -f "$deb" Architecture)")
done
mapfile -t architectures < <(printf '%s\n' "${architectures[@]}" | sort -u)

cd "$out"
for arch in "${architectures[@]}"; do
    index=dists/$suite/main/binary-$arch
    mkdir -p "$index"
    # Only this suite's packages: those just copied in, found by their names.
    apt-ftparchive --arch "$arch" packages "$pool" |
        awk -v files="$(for deb in "$@"; do basename "$deb"; done)" '
            BEGIN { n = split(files, list, "\n"); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
            { record = record $0 "\n" }
            /^Filename: / { name = $2; sub(".*/", "", name); keep = (name in wanted) }
            /^$/ { if (keep) printf "%s", record; record = ""; keep = 0 }' >"$index/Packages"
    gzip -9n <"$index/Packages" >"$index/Packages.gz"
done
release=$(mktemp)
apt-ftparchive -o APT::FTPArchive::Release::Origin=Tirvane -o APT::FTPArchive::Release::Label=Tirvane \
    -o APT::FTPArchive::Release::Suite="$suite" -o APT::FTPArchive::Release::Codename="$suite" \
    -o APT::FTPArchive::Release::Architectures="${architectures[*]}" \
    -o APT::FTPArchive::Release::Components=main \
    -o APT::FTPArchive::Release::Description="Tirvane: Almanor and Loxbear for radio amateurs" \
    release "dists/$suite" >"$release"
mv "$release" "dists/$suite/Release"
chmod 644 "dists/$suite/Release"
rm -f "dists/$suite/InRelease" "dists/$suite/Release.gpg"
gpg --local-user "$fingerprint" --digest-algo SHA512 --clearsign -o "dists/$suite/InRelease" "dists/$suite/Release"
gpg --local-user "$fingerprint" --digest-algo SHA512 --armor --detach-sign -o "dists/$suite/Release.gpg" "dists/$suite/Release"
gpg --armor --export "$fingerprint" >tirvane-archive-keyring.asc
cat >"tirvane-$suite.sources" <<EOF
Types: deb
URIs: $url
Suites: $suite
Components: main
Signed-By: /etc/apt/keyrings/tirvane.asc
EOF
echo "$out: $suite for ${architectures[*]}, signed by $fingerprint"
