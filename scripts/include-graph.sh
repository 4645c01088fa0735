#!/usr/bin/env bash
# Prints the include graph of game/ by folder ("from -> to  count") and exits 1 when an
# include runs against the order in game/layers.txt (a folder may include only itself and
# the folders below it; game/GameSetup at the top sees them all), when a game file reaches
# engine/platform/, or when a file spells an include relative to its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
find game -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk '
BEGIN {
    n = 0
    while ((getline line < "game/layers.txt") > 0) {
        if (line ~ /^[ \t]*(#|$)/) continue
        gsub(/[ \t]/, "", line)
        rank[line] = n; order[n++] = line
    }
    rank["GameSetup"] = n; order[n] = "GameSetup"
    rank["engine"] = -1
    bad = 0
}
FNR == 1 {
    rel = substr(FILENAME, 6)
    from = index(rel, "/") ? substr(rel, 1, index(rel, "/") - 1) : "GameSetup"
    if (!(from in rank)) { printf "error: %s: folder game/%s is not in game/layers.txt\n", FILENAME, from > "/dev/stderr"; bad = 1 }
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    if (!(from in rank)) next
    t = $0; sub(/^[^"]*"/, "", t); sub(/".*$/, "", t)
    if (t ~ /^engine\/platform\//) { err(FILENAME, $0, "only engine/platform/ talks to SDL and GL"); next }
    if (t ~ /^engine\//) to = "engine"
    else if (t ~ /^game\/[^\/]+\//) { to = substr(t, 6); to = substr(to, 1, index(to, "/") - 1) }
    else if (t ~ /^game\//) to = "GameSetup"
    else if (t ~ /\//) { err(FILENAME, $0, "spell includes from the source root"); next }
    else next
    edges[from " -> " to]++
    if (!(to in rank)) err(FILENAME, $0, "game/" to " is not in game/layers.txt")
    else if (rank[to] > rank[from]) err(FILENAME, $0, from " may not include " to ", which sits above it")
}
function err(file, line, why) { printf "error: %s: %s (%s)\n", file, line, why > "/dev/stderr"; bad = 1 }
END {
    for (i = 0; i <= n; i++) {
        split("", row); m = 0
        for (e in edges) if (index(e, order[i] " -> ") == 1) row[++m] = e
        # a small insertion sort keeps the listing stable without gawk
        for (a = 2; a <= m; a++) { v = row[a]; for (b = a - 1; b >= 1 && row[b] > v; b--) row[b + 1] = row[b]; row[b + 1] = v }
        for (a = 1; a <= m; a++) printf "%-28s %5d\n", row[a], edges[row[a]]
    }
    if (bad) { print "include-graph: includes run against the order in game/layers.txt (see docs/architecture.md)" > "/dev/stderr"; exit 1 }
}' || status=1
exit $status
