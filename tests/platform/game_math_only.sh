#!/usr/bin/env bash
# Above the platform layer every function beyond + - * / and sqrt comes from
# app/platform/game_math.h: a libm call there would make replays depend on the
# CPU they play on. The platform keeps libm for its drawing and 3-D projection.
set -euo pipefail
src=${1:?usage: game_math_only.sh SRC_DIR}
functions='sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|exp|exp2|expm1|log|log2|log10|log1p|pow|hypot|cbrt|fmod|remainder|erf|erfc|tgamma|lgamma|sincos'
if grep -rnE "(^|[^A-Za-z0-9_.>])(std::)?($functions)[fl]?[[:space:]]*\(" "$src" --include='*.cpp' --include='*.h' |
  grep -v "^$src/app/platform/"; then
  echo "game_math_only: the calls above take libm's results; use app/platform/game_math.h" >&2
  exit 1
fi
