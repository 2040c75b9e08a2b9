# Shared by the shell tests' own shared files (sourced, not run): each test's working folder,
# and how a test ends when the machine cannot run it or when it fails.
#   source ShellTest.bash BUILD_DIR KIND
# makes WORK, BUILD_DIR/KIND/TEST_NAME (the test script's name), empty for this run.
set -euo pipefail

BUILD_DIR=$(realpath "$1")
TEST_NAME=$(basename "$0" .sh)
WORK="$BUILD_DIR/$2/$TEST_NAME"
rm -rf "$WORK"
mkdir -p "$WORK"

# A test that cannot run here tells ctest so (SKIP_RETURN_CODE in CMakeLists.txt and
# cmake/InstallTests.cmake) instead of passing, and says why.
SKIP_STATUS=77
skip() {
    echo "skipped: $*"
    exit "$SKIP_STATUS"
}

# What a failure leaves in WORK for whoever looks into it, as fail names it; a sourcing file
# that has more to show defines show_after_failure.
KEPT_IN_WORK="files"
fail() {
    echo "FAIL: $*"
    echo "($KEPT_IN_WORK kept in $WORK)"
    if declare -F show_after_failure >/dev/null; then show_after_failure; fi
    exit 1
}
