#!/usr/bin/env bash
# Every program and plugin that loads the control's shared library must use the library's
# engine, and so its one shared model: a program that defines again a function the library
# defines carries a second copy of a layer linked beside the library.
# Usage: one_engine_copy.sh LIBRARY BUILD_FOLDER
set -euo pipefail
library=$1
build=$2
name=$(basename "$library")

# The C++ functions a file defines itself (weak ones, such as inline functions, may repeat).
functions() { nm --defined-only --format=posix "$1" | awk '$2 == "T" && $1 ~ /^_Z/ { print $1 }' | sort -u; }

held=$(functions "$library")
if ! grep -qx '_ZN8tablaris13SharedTableauEv' <<<"$held"; then
  echo "$library does not define tablaris::SharedTableau()"
  exit 1
fi

status=0
users=0
while IFS= read -r -d '' program; do
  needed=$(readelf -d "$program" 2>/dev/null || true)
  grep -qF "Shared library: [$name]" <<<"$needed" || continue
  users=$((users + 1))
  again=$(comm -12 <(echo "$held") <(functions "$program"))
  if [ -n "$again" ]; then
    echo "$program defines again what $name holds:"
    c++filt <<<"$again" | head -n 10
    status=1
  fi
done < <(find "$build" -path '*/CMakeFiles' -prune -o -type f -perm -u+x \
  \( ! -name '*.so*' -o -path '*/plugins/*' \) -print0)

if [ "$users" -eq 0 ]; then
  echo "no program under $build loads $name"
  exit 1
fi
echo "$users programs and plugins load $name"
exit $status
