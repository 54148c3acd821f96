#!/usr/bin/env bash
# check-layering.sh ROOT: fails when code under ROOT includes a header from above it, a layer
# (engine < platform < game < app) or an engine module (the ranks below, as in CONVENTIONS.md).
root=${1:?usage: check-layering.sh ROOT}
status=0

# Engine modules by rank, lowest first. A module includes only modules of a lower rank, so the
# modules of one rank never include each other. A new module folder needs a place here.
ranks=(
  "core"
  "storage net input tween"
  "sceneio"
  "physics audio render animation"
  "ui device"
  "setup"
)

# The #include lines of the C++ files under DIR that name a folder matching PATTERN.
includes() {
  local dir=$1 pattern=$2
  grep -rn -E --include='*.h' --include='*.cpp' "#include\s+[\"<]($pattern)/" "$dir"
}

check_layer() {
  local dir=$1 pattern=$2 hits
  [ -d "$root/$dir" ] || return 0
  if hits=$(includes "$root/$dir" "$pattern"); then
    echo "$dir must not include $pattern:"; echo "$hits"; status=1
  fi
}

check_module() {
  local module=$1 own=${rank[$1]} hit used
  while IFS= read -r hit; do
    used=$(sed -E 's/.*#include\s+["<]engine\/([^/]+)\/.*/\1/' <<<"$hit")
    [ "$used" = "$module" ] && continue
    if [ -z "${rank[$used]}" ]; then
      echo "engine/$module includes engine/$used, which has no rank:"; echo "$hit"; status=1
    elif [ "${rank[$used]}" -ge "$own" ]; then
      echo "engine/$module (rank $own) must not include engine/$used (rank ${rank[$used]}):"
      echo "$hit"; status=1
    fi
  done < <(includes "$root/engine/$module" 'engine/[^/"<>]+')
}

check_layer engine 'game|platform|app'
check_layer platform 'game|app'
check_layer game 'app'

declare -A rank
for i in "${!ranks[@]}"; do
  for module in ${ranks[$i]}; do rank[$module]=$i; done
done
for dir in "$root"/engine/*/; do
  [ -d "$dir" ] || continue
  module=$(basename "$dir")
  if [ -z "${rank[$module]}" ]; then
    echo "engine/$module has no rank: add it to the ranks in tests/check-layering.sh"; status=1
  else
    check_module "$module"
  fi
done

[ $status -eq 0 ] && echo "Layers and engine modules include only what lies below them."
exit $status
