#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's test macros return from the function they stand in; in a GoogleTest body that ends
# the test as passed. Fails on any of them in a GoogleTest file: wait with QTest::qWaitFor,
# which returns whether the condition came, and assert on that.
set -euo pipefail
cd "$(dirname "$0")/.."
found=$(grep -lE '#include <gtest/gtest.h>|TEST(_F|_P)?\(' -r tests --include='*.cpp' --include='*.h' |
    xargs grep -nE '\b(QTRY_[A-Z_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z_]*|QFAIL|QSKIP|QEXPECT_FAIL|QFETCH)\b' ||
    true)
if [ -n "$found" ]; then
    echo "Qt test macros in GoogleTest files (they pass silently on failure):" >&2
    echo "$found" >&2
    exit 1
fi
echo "no Qt test macro in a GoogleTest file"
