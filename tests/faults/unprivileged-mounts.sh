#!/usr/bin/env bash
# The file-fault cases as a user who may not mount anything: each must mount its small file
# system in a user and mount namespace of its own, and pass there, neither failing nor
# skipping. Run as root (as CI is), the cases themselves mount directly and never take that
# way, so this case takes it for them, as the nobody user.
#   unprivileged-mounts.sh GARMENTIA_BINARY BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/../support/ShellTest.bash" "$2" fault-tests
TESTS="$BUILD_DIR/garmentia_tests"
NOBODY=(setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all --bounding-set=-all)

[ "$(id -u)" = 0 ] || skip "not run as root: the file-fault cases already take the namespace here"
command -v setpriv >/dev/null || skip "setpriv (util-linux) is missing"
"${NOBODY[@]}" unshare --user --map-root-user --mount true 2>/dev/null ||
    skip "this machine lets no unprivileged user make a user and mount namespace"

chown 65534:65534 "$WORK"
# LeakSanitizer's stop-the-world cannot trace the game inside a user namespace; every other
# test checks leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Each case alone, as ctest runs them: a namespace made by one would serve the next.
for fault in DiskFull ReadOnlyFolder ImportCannotBeDeleted; do
    output="$WORK/$fault.txt"
    if ! (cd "$WORK" && GARMENTIA_TEST_RUNS="$WORK/runs" "${NOBODY[@]}" "$TESTS" \
        --gtest_filter="Faults/FileFaults.*/$fault" >"$output" 2>&1); then
        cat "$output"
        fail "the file-fault case $fault failed as an unprivileged user"
    fi
    grep -q '^\[  PASSED  \] 1 test\.' "$output" && ! grep -q '^\[  SKIPPED \]' "$output" || {
        cat "$output"
        fail "the file-fault case $fault did not run and pass as an unprivileged user"
    }
    echo "$fault: mounted in a namespace of its own and passed"
done
