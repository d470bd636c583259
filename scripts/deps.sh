# Installs the Debian packages the build, the tests and the program need, when any is missing.
# Sourced by ./run and ./test; works as root and, through sudo, as a user.
SW_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n libgl-dev
  libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  xvfb xauth
  ccache
)

sw_install_missing() {
  local missing=()
  for p in "${SW_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

sw_configure_and_build() {
  local build_dir="$1"
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${@:2}"
  fi
  # Paths relative to the folder above the checkout, so that two checkouts share compiled objects.
  export CCACHE_BASEDIR
  CCACHE_BASEDIR="$(cd .. && pwd)"
  export CCACHE_NOHASHDIR=1
  # Qt's code generator reruns only when a file it already knows changes; a header added since the
  # last build (a new window class) would be missed, so make it look again when the list changed.
  local headers
  headers="$(find src tests -name '*.h' | sort | md5sum)"
  if [ "$(cat "$build_dir/.headers" 2>/dev/null)" != "$headers" ]; then
    find "$build_dir" -path '*_autogen/timestamp' -delete
    echo "$headers" > "$build_dir/.headers"
  fi
  cmake --build "$build_dir" -j "${SW_JOBS:-$(nproc)}"
}
