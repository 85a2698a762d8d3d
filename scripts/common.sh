# Steps shared by play.sh and test.sh. Source it from the project's root.

say() { printf '==> %s\n' "$*"; }

install_missing_packages() {
    local missing=() package sudo=()
    while read -r package; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done < <(grep -vE '^(#|$)' packages.txt)
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    say "Building ($1)"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${2:-all}"
}

cpp_files() {
    find art bench src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0
}
