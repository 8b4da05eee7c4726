#!/usr/bin/env bash
# scripts/run with stand-ins for dpkg-query, apt-get, sudo and CMake on the PATH: a start with
# every package installed installs nothing, and a start builds only the viewer and opens it with
# the arguments given; with packages missing, only those are installed.
set -euo pipefail
source_dir=$(cd "${QUELVAR_TEST_SOURCE_DIR:?}/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/run.XXXXXX")
fakes=$work/bin
calls=$work/calls
mkdir -p "$fakes"

# dpkg-query -W -f=FORMAT NAME...: "ii" for the names in $work/installed, "rc" (removed, its
# configuration kept) for those in $work/removed, nothing for the rest, as the real one answers.
cat > "$fakes/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
status=0
for name in "$@"; do
    case $name in -*) continue ;; esac
    if grep -qx "$name" "$FAKE_STATE/installed"; then
        echo "ii  $name"
    elif grep -qx "$name" "$FAKE_STATE/removed"; then
        echo "rc  $name"
    else
        echo "dpkg-query: no packages found matching $name" >&2
        status=1
    fi
done
exit $status
FAKE
for tool in apt-get sudo; do
    printf '#!/usr/bin/env bash\necho "%s $*" >> "$FAKE_STATE/calls"\n' "$tool" > "$fakes/$tool"
done
echo 'exec "$@"' >> "$fakes/sudo"
# CMake notes its arguments; a build leaves a viewer that notes how it was started.
cat > "$fakes/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "cmake $*" >> "$FAKE_STATE/calls"
if [ "$1" = --build ]; then
    mkdir -p "$2/viewer"
    printf '#!/usr/bin/env bash\necho "viewer $*" >> "%s/calls"\n' "$FAKE_STATE" > "$2/viewer/Tessaron4"
    chmod +x "$2/viewer/Tessaron4"
fi
FAKE
chmod +x "$fakes"/*

export FAKE_STATE=$work PATH=$fakes:$PATH BUILD_DIR=$work/build
packages=$(grep -v -e '^#' -e '^[[:space:]]*$' "$source_dir/scripts/packages.txt")
failed=0
expect() { # expect DESCRIPTION EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
        failed=1
    fi
}

# Everything installed: no package tool runs; only the viewer is configured and built.
echo "$packages" > "$work/installed"
: > "$work/removed"
: > "$calls"
"$source_dir/scripts/run" --open "some log.zkt" > "$work/out" 2>&1 || { cat "$work/out"; exit 1; }
expect "a start with every package installed" \
"cmake -S . -B $work/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVAR_BUILD_TESTS=OFF -DQUELVAR_BUILD_BENCH=OFF
cmake --build $work/build -j $(nproc) --target Tessaron4
viewer --open some log.zkt" "$(cat "$calls")"

# ninja-build removed with its configuration kept, xvfb never installed: only those two are fetched.
echo "$packages" | grep -vx -e ninja-build -e xvfb > "$work/installed"
echo ninja-build > "$work/removed"
: > "$calls"
bash "$source_dir/scripts/install-deps" > "$work/out" 2>&1 || { cat "$work/out"; exit 1; }
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo "; fi
installs=$(grep '^apt-get' "$calls")
expect "a start with two packages missing" \
"apt-get update -q
apt-get install -y -q ninja-build xvfb" "$installs"
if [ -n "$sudo" ]; then
    expect "apt-get as root" "2" "$(grep -c '^sudo apt-get' "$calls")"
fi

rm -rf "$work"
exit $failed
