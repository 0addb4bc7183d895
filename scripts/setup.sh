#!/usr/bin/env bash
# Installs the Debian packages the build needs, but only those that are missing.
set -euo pipefail

packages=(build-essential cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev clang-format)
# SHA-256 and Ed25519 signatures of the updater's downloads: OpenSSL 3.
packages+=(libssl-dev)
# Menu and toolbar pictures: the Tango icon theme (public domain).
packages+=(tango-icon-theme)
# Qt's own texts (message-box buttons, file dialogs) in the desktop's language.
packages+=(qt6-translations-l10n)
# The program font: Liberation Sans, with the character widths the window layouts assume.
packages+=(fonts-liberation2)
# The report tests read the exported HTML and XML with libxml2's parsers (xmllint).
packages+=(libxml2-utils)
# The file-type tests read the registered default back through xdg-mime, as the desktop does.
packages+=(xdg-utils)
# The desktop-portal tests start a private session bus of their own.
packages+=(dbus-daemon)
if [ "${QZ_WITH_BENCH:-0}" = 1 ]; then packages+=(libbenchmark-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
