#!/usr/bin/env bash
# Fails when a lower layer includes a header of a higher one.
root=$1
status=0
check() {
  local dir=$1 pattern=$2
  if hits=$(grep -rn -E "#include\s+[\"<]($pattern)/" "$root/$dir"); then
    echo "$dir must not include $pattern:"; echo "$hits"; status=1
  fi
}
check engine 'game|platform|app'
check platform 'game|app'
check game 'app'
exit $status
