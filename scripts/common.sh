# Shared by scripts/play, scripts/test and .ci/run. Source it; it moves to the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PACKAGES=(
  # To build
  g++ cmake ninja-build libsdl2-dev libbox2d-dev libboost-dev libfreetype-dev libfontconfig-dev
  libpng-dev libgl-dev libopengl-dev librsvg2-bin fonts-ipafont-mincho
  # To run; message boxes need xfonts-base
  libgl1-mesa-dri fonts-ipafont-gothic xfonts-base
  # To test
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xdotool
)

# Installs those of the given Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *" ok installed"* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FLAVOUR [TARGET]: builds one flavour (see CMakeLists.txt) and sets BUILD_DIR to its folder.
build() {
  local flavour=$1 options=()
  BUILD_DIR=build-$flavour
  case $flavour in
    game) BUILD_DIR=build options=(-DCMAKE_BUILD_TYPE=Release) ;;
    sanitize) options=(-DCMAKE_BUILD_TYPE=Debug) ;;
    fuzz) options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    *) echo "unknown flavour: $flavour" >&2; return 2 ;;
  esac
  cmake -S . -B "$BUILD_DIR" -G Ninja --log-level=WARNING -DKESTAVAR_FLAVOUR="$flavour" "${options[@]}"
  cmake --build "$BUILD_DIR" --target "${2:-all}"
}

# Starts an Xvfb for the rest of the script unless there is a display already.
ensure_display() {
  [[ -z ${DISPLAY:-} ]] || return 0
  local number
  exec {xvfb_output}< <(exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null)
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
  read -r -t 30 -u "$xvfb_output" number || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$number"
}
