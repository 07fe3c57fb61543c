# Shared by ./play, ./check and the scripts of tools/, which source it from the top of the tree.

say() {
  printf '\n== %s\n' "$*"
}

# Installs whatever of tools/packages.txt is missing. Where that cannot be done, lists the packages.
install_packages() {
  local packages missing=() package as_root=()
  mapfile -t packages < <(grep -vE '^(#|$)' tools/packages.txt)

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if command -v clang++-19 >/dev/null && command -v cmake >/dev/null; then
      echo "This is not Debian. If the build fails, see tools/packages.txt for what it needs."
      return
    fi
    echo "This is not Debian, so please install the equivalents of these packages yourself:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    exit 1
  fi

  for package in "${packages[@]}"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  say "Installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "That needs root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

# A script's options are answered as all of this project's programs answer theirs: --help prints `usage`, which the
# script sets, and exits 0; a bad option is named in an error, with the usage, and exits 2.

# refuse PROBLEM
refuse() {
  printf '%s\n%s\n' "$1" "$usage" >&2
  exit 2
}

# An option that the script's own parsing has not taken.
answer_option() {
  if [ "$1" = --help ]; then
    printf '%s\n' "$usage"
    exit 0
  fi
  refuse "unknown option \"$1\""
}
