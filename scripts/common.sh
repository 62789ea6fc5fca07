# Shared by the scripts in this folder.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# install_packages [package...]: installs whatever is missing of packages.txt and of the given ones.
install_packages() {
  local wanted installed missing as_root=()
  wanted=$(printf '%s\n' "$@" | cat "$root/scripts/packages.txt" - | grep -vE '^(#|$)' | sort)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure <preset>
configure() {
  [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1"
}

# build <preset> [target]
build() {
  configure "$1"
  cmake --build "$root/build/$1" --parallel "$(nproc)" --target "${2:-all}"
}

source_files() {
  find "$root"/{src,tools,tests,benchmarks} \( -name '*.h' -o -name '*.cpp' \) -print0
}
