#!/usr/bin/env bash
# Debian's package checker, pedantic and with its infos, finds no error and no warning in the
# package `make package` builds. The infos it may still give are printed for the record:
# lintian's whole report stays in the test's folder.
source "$(dirname "$0")/common.bash" "$@"

command -v lintian >/dev/null || skip "lintian is not installed"
build_package
# Its exit status says whether it found errors; the lines say more, and are what counts.
# Run as root (as CI runs), it says that it would rather not be: that line is no finding.
lintian -I --pedantic "$PACKAGE" >"$WORK/lintian.log" 2>&1 || true
grep -v '^[EWIPNXO]: \|^running with root privileges is not recommended!$' "$WORK/lintian.log" &&
    fail "lintian did not run through"
cat "$WORK/lintian.log"
grep -q '^[EW]: ' "$WORK/lintian.log" && fail "lintian reports errors or warnings"
echo "ok"
