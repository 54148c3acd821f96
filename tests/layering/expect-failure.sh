#!/usr/bin/env bash
# expect-failure.sh CHECK ROOT MESSAGE: passes when the layering check CHECK fails on the fixture
# tree ROOT and says MESSAGE, so that it fails for the planted include and not by accident.
check=$1 root=$2 message=$3
output=$("$check" "$root")
status=$?
echo "$output"
if [ $status -ne 1 ]; then
  echo "expected the check to fail with status 1 on $root, got $status"; exit 1
fi
if ! grep -qF -- "$message" <<<"$output"; then
  echo "expected the check to say: $message"; exit 1
fi
