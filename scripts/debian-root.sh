#!/usr/bin/env bash
# Root folders of other Debian releases, made with debootstrap and kept between runs under the
# user's cache folder. Sourced by the scripts that run something in such a root.
#
#   vortan_debian_root NAME SUITE [PACKAGE...]   prints the root's folder; makes it when missing
#   vortan_in_root ROOT PROGRAM [ARGUMENT...]    runs the program inside, as root, with /tmp shared

# In the cache folder of the user's own home, also for programs started with a home of their own
# (tests); VORTAN_DEBIAN_ROOTS names another place.
vortan_roots_folder() {
    local home
    home=$(getent passwd "$(id -u)" | cut -d: -f6)
    echo "${VORTAN_DEBIAN_ROOTS:-${home:-$HOME}/.cache/vortan/debian-roots}"
}

# The Debian mirror this machine's own package sources name: the root comes from where apt
# already gets its packages.
vortan_debian_mirror() {
    local uri
    uri=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -v -- '-security' | head -n1)
    [ -n "$uri" ] ||
        uri=$(grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
            awk '{for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' | grep -v -- '-security' | head -n1)
    [ -n "$uri" ] || { echo "No Debian package source is set up on this machine" >&2; return 1; }
    echo "$uri"
}

vortan_debian_root() {
    local name=$1 suite=$2
    shift 2
    local root
    root="$(vortan_roots_folder)/$name"
    # The mark is written last: a root whose making was cut short is made again.
    if [ -f "$root/.vortan-root-complete" ]; then
        echo "$root"
        return 0
    fi
    [ "$(id -u)" -eq 0 ] || { echo "Making a Debian root folder needs root" >&2; return 1; }
    command -v debootstrap >/dev/null || {
        echo "debootstrap is missing: scripts/test installs it" >&2
        return 1
    }
    local mirror
    mirror=$(vortan_debian_mirror) || return 1
    echo "Making a Debian $suite root in $root (a few minutes, once)..." >&2
    rm -rf --one-file-system "$root"
    mkdir -p "$root"
    debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.log" 2>&1 || {
        echo "debootstrap failed; its output is in $root.log" >&2
        return 1
    }
    if [ $# -gt 0 ]; then
        chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" \
            </dev/null >>"$root.log" 2>&1 || {
            echo "Installing $* in the root failed; the output is in $root.log" >&2
            return 1
        }
        chroot "$root" apt-get clean
    fi
    touch "$root/.vortan-root-complete"
    echo "$root"
}

# The program sees the host's /tmp (where tests keep their files and homes) at the same place, and
# its own /proc and /dev; the mounts live in a namespace of their own and end with the program.
vortan_in_root() {
    local root=$1
    shift
    unshare --mount --fork sh -c '
        root=$1; shift
        mount --make-rprivate /
        mount --rbind /tmp "$root/tmp"
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        exec chroot "$root" "$@"' vortan-root "$root" "$@"
}
