#!/usr/bin/env bash
# Records the scripted-player fixtures and a game of random input with one
# zeltavo-replay, takes the replays in findings/ as they are, then verifies each replay with --digest through it and
# through a second command (the same tool under other CPU settings, another
# build, an emulator), and fails on the first line of output that differs.
#
#   digests_agree.sh WORK_DIR DATA_DIR REFERENCE_TOOL -- CANDIDATE_COMMAND...
#
# A fixture's options come from its "# record:" line; one that takes over
# another fixture's replay names it "--from @name", and sorts after it.
set -euo pipefail

if [ $# -lt 5 ] || [ "$4" != "--" ]; then
  echo "usage: $0 WORK_DIR DATA_DIR REFERENCE_TOOL -- CANDIDATE_COMMAND..." >&2
  exit 2
fi
work=$1 data=$2 reference=$3
shift 4
candidate=("$@")
scripts="$(cd "$(dirname "$0")" && pwd)/scripts"
mkdir -p "$work"

# Every 10 to 89 frames a new mask of any buttons, mostly with the shot held
# (the pause bit, which recording ignores, left out).
random_input() {
  RANDOM=$1
  local frame=0 mask
  while [ $frame -lt 40000 ]; do
    mask=$(((RANDOM % 2048) & ~512))
    [ $((RANDOM % 10)) -lt 7 ] && mask=$((mask | 16))
    echo "$frame $mask"
    frame=$((frame + 10 + RANDOM % 80))
  done
}

record() {  # name script options...
  local name=$1 script=$2
  shift 2
  if ! "$reference" record --script "$script" --out "$work/$name.qkrn" --data "$data" "$@" >"$work/$name.record" 2>&1; then
    echo "digests_agree: $name could not be recorded:" >&2
    cat "$work/$name.record" >&2
    exit 1
  fi
}

replays=()
for script in "$scripts"/*.txt; do
  name=$(basename "$script" .txt)
  options=$(sed -n 's/^# record: *//p' "$script")
  if [ -z "$options" ]; then
    echo "digests_agree: $script has no '# record:' line" >&2
    exit 1
  fi
  # "@name" stands for the replay recorded from name.txt (a take-over's --from).
  options=${options//@/$work/}
  read -ra options <<<"$options"
  for i in "${!options[@]}"; do
    [ "${options[$i]}" != "--from" ] || options[$((i + 1))]+=.qkrn
  done
  record "$name" "$script" "${options[@]}"
  replays+=("$name")
done
random_input 2026 >"$work/random_input.txt"
record random_input "$work/random_input.txt" --difficulty 2 --lives 99 --seed 4242
replays+=(random_input)
# Replays players sent in that once failed to verify, as they were saved.
for finding in "$(dirname "$scripts")"/findings/*.qkrn; do
  name=finding-$(basename "$finding" .qkrn)
  cp "$finding" "$work/$name.qkrn"
  replays+=("$name")
done

for name in "${replays[@]}"; do
  replay="$work/$name.qkrn"
  "$reference" verify "$replay" --digest --data "$data" >"$work/$name.reference" 2>&1 || {
    echo "digests_agree: $name does not verify with $reference:" >&2
    tail -3 "$work/$name.reference" >&2
    exit 1
  }
  status=0
  "${candidate[@]}" verify "$replay" --digest --data "$data" >"$work/$name.candidate" 2>&1 || status=$?
  if ! first=$(cmp "$work/$name.reference" "$work/$name.candidate" 2>&1); then
    line=$(echo "$first" | sed -n 's/.* line \([0-9]*\).*/\1/p')
    echo "digests_agree: $name differs first at line ${line:-?} (candidate exit $status):" >&2
    if [ -n "$line" ]; then
      echo "  reference: $(sed -n "${line}p" "$work/$name.reference")" >&2
      echo "  candidate: $(sed -n "${line}p" "$work/$name.candidate")" >&2
    else
      echo "  $first" >&2
    fi
    exit 1
  fi
  if [ $status -ne 0 ]; then
    echo "digests_agree: $name: the candidate printed the same but exited with $status" >&2
    exit 1
  fi
  echo "$name: $(grep -c ' digest ' "$work/$name.reference") digest lines agree"
done
