#!/usr/bin/env bash
# The layers under src/ include only themselves and the layers below them, so
# the tree reads from the bottom up: app (platform inside) < world < enemies <
# bosses < scenes < shell. A lower layer reaches a higher one through hooks.
set -euo pipefail
src=${1:?usage: include_layers.sh SRC_DIR}
layers=(app world enemies bosses scenes shell)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

bad=0
while IFS=: read -r file line text; do
  own=${file#"$src"/}; own=${own%%/*}
  [ -n "${rank[$own]:-}" ] || continue
  target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
  [ -n "${rank[$target]:-}" ] || continue
  if [ "${rank[$target]}" -gt "${rank[$own]}" ]; then
    echo "$file:$line: $own includes $target, a layer above it: ${text#"${text%%[![:space:]]*}"}" >&2
    bad=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$src" --include='*.cpp' --include='*.h')
exit $bad
