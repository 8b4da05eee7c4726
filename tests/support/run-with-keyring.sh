#!/bin/sh
# Runs a command with an unlocked gnome-keyring (Secret Service) on the current D-Bus session,
# keeping the keyring and the settings files in the test's scratch folder.
base="${TMPDIR:-/tmp}/keyring-session"
rm -rf "$base"
mkdir -p "$base/data" "$base/config"
export XDG_DATA_HOME="$base/data" XDG_CONFIG_HOME="$base/config"
printf '%s' keyring-unlock | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
exec "$@"
