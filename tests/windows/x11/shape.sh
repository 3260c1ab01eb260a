#!/usr/bin/env bash
# The window has the calculator body's shape: its shape is smaller than its rectangle, the rounded
# corners belong to whatever lies beneath (here the desktop), the body to the calculator.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../../x11/desktop-lib.sh"

start_calculator

expect_body_shape ""
echo "shape: ok"
