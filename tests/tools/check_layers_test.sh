#!/usr/bin/env bash
# The layering check refuses a breach of each rule, and lets the lookalikes through.
set -uo pipefail
check=$(dirname "$(readlink -f "$0")")/../../tools/check-layers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
while read -r expected file include; do
    rm -rf "$work/src"
    mkdir -p "$(dirname "$work/src/$file")"
    echo "#include $include" >"$work/src/$file"
    verdict=refused
    "$check" "$work/src" >/dev/null && verdict=allowed
    [[ $verdict == "$expected" ]] && continue
    echo "$file including $include was $verdict"
    status=1
done <<'CASES'
refused platform/a.cpp "core/b.h"
refused core/a.cpp <SDL.h>
allowed platform/window/a.cpp <SDL.h>
refused core/a.h "world/b.h"
allowed core/a.cpp "world/b.h"
refused core/a.h "../world/b.h"
refused army/a.cpp "interface/b.h"
allowed app/a.cpp "interface/b.h"
refused platform/ui/a.cpp <GLES3/gl3.h>
allowed platform/render/a.cpp <GLES3/gl3.h>
refused world/a.cpp "platform/window/window.h"
CASES
exit $status
