#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. Runs apt-get update once,
# and only when something has to be installed.
set -euo pipefail

packages=(
  cmake make g++ clang pkg-config python3 clang-format clang-tidy
  libplist-dev nlohmann-json3-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libobjc-12-dev
  libcairo2-dev libpango1.0-dev libdeflate-dev fonts-dejavu-core libcpp-httplib-dev
)
# The browser test of `lumiqa-sim serve` drives a headless browser; CI installs it (elsewhere
# that test is skipped without one).
if [ "${CI:-}" = "true" ]; then
  packages+=(chromium)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
