#!/usr/bin/env bash
# Checks that includes point one way: engine/ never includes game/, engine/core/ includes only core, math and
# platform, and inside game/ a folder includes only itself and the folders below it (docs/ARCHITECTURE.md
# draws the order). Prints every wrong include.
set -euo pipefail
cd "$(dirname "$0")/.."
# Bottom first; the composition root (files directly in game/) may include every folder.
ORDER=(common data city art scenes services state camera ui menu level opponents bot)
rank() {
    local i
    for i in "${!ORDER[@]}"; do [[ ${ORDER[$i]} == "$1" ]] && echo "$i" && return; done
    echo "unknown game folder: $1" >&2
    echo 99
}
status=0
if git grep -n '#include "game/' -- engine; then
    echo "engine/ must not include game/" >&2
    status=1
fi
if git grep -n '#include "engine/' -- engine/core | grep -Ev '"engine/(core|math|platform)/'; then
    echo "engine/core/ may include only engine/core, engine/math and engine/platform" >&2
    status=1
fi
while IFS=: read -r file _ line; do
    from=$(cut -d/ -f2 <<<"$file")
    to=$(sed -E 's/.*"game\/([a-z]+)\/.*/\1/' <<<"$line")
    [[ $file == game/*/* ]] || continue
    if (($(rank "$to") > $(rank "$from"))); then
        echo "$file: $from includes $to, which sits above it" >&2
        status=1
    fi
done < <(git grep -n '#include "game/[a-z]*/' -- 'game/*/*')
exit $status
