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
# The tests of what the screen shows run on a real X server of their own: Xvfb; xdotool
# sends them clicks through that server as the mouse does.
packages+=(xvfb xdotool)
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

# The number tests also run on a Dutch and a German desktop (decimal comma): generate
# nl_NL.UTF-8 and de_DE.UTF-8 when the system lacks them (package locales).
locales_wanted=(nl_NL.UTF-8 de_DE.UTF-8)
locales_missing=()
for l in "${locales_wanted[@]}"; do
  short=$(echo "$l" | sed 's/UTF-8/utf8/')
  locale -a 2>/dev/null | grep -qx -e "$l" -e "$short" || locales_missing+=("$l")
done
if [ ${#locales_missing[@]} -gt 0 ]; then
  echo "Generating locales: ${locales_missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q "install ok installed"; then
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends locales
  fi
  for l in "${locales_missing[@]}"; do
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      "${sudo_cmd[@]}" sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo_cmd[@]}" locale-gen
fi
