#!/usr/bin/env bash
# Fails when an engine layer includes a layer above it (or the game). The layers, lowest first, and
# what each may include besides itself; keep in step with engine/CMakeLists.txt.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
declare -A below=(
  [core]=""
  [object]="core"
  [render]="object core"
  [audio]="object core"
  [world]="render audio object core"
  [ui]="world render audio object core"
  [content]="ui world render audio object core"
  [app]="content ui world render audio object core"
)
status=0
for dir in "$root"/engine/*/; do
  layer=$(basename "$dir")
  [[ -v below[$layer] ]] && continue
  echo "$dir: error: engine/$layer is not a layer; add it here and to engine/CMakeLists.txt"
  status=1
done
for layer in "${!below[@]}"; do
  allowed=" $layer ${below[$layer]} "
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*include[[:space:]]*[<"]//; s/[>"].*//' <<<"$text")
    used=${target#engine/}
    used=${used%%/*}
    [[ $target == engine/* && $allowed == *" $used "* ]] && continue
    echo "$file:$line: error: the $layer layer includes $target; it may include only engine/{${allowed// /,}}" \
      | sed 's/{,/{/; s/,}/}/'
    status=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](engine|game)/' "$root/engine/$layer" || true)
done
exit $status
