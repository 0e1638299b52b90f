#!/usr/bin/env bash
# Runs a test program ($2...) on a harness desktop whose focus is on another client's window;
# $1 names the test's output folder.
E2E_NAME=$1
shift
source "$(dirname "$0")/harness.sh"

e2e_start_desktop
e2e_start_other_client
export QT_QPA_PLATFORM=xcb
"$@"
