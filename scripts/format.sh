#!/usr/bin/env bash
# Formats the C++ you changed with the house style (.clang-format), and only that: the lines
# changed since BASE (default: where this branch left main) plus uncommitted ones, so files
# others are editing are not reformatted wholesale.
#   scripts/format.sh            reformat the changed lines in place
#   scripts/format.sh --check    print what would change and exit 1 if anything would
#   scripts/format.sh [--check] BASE   compare against another commit
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [[ ${1:-} == --check ]]; then check=1; shift; fi
base=${1:-$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)}

tool=$(command -v git-clang-format || command -v git-clang-format-14 || true)
binary=$(command -v clang-format || command -v clang-format-14 || true)
if [[ -z $tool || -z $binary ]]; then
    echo "format.sh: clang-format is missing (scripts/setup.sh installs it)" >&2
    exit 2
fi

paths=(app engine game tests bench fuzz)
if (( check )); then
    out=$("$tool" --binary "$binary" --diff --extensions h,cpp "$base" -- "${paths[@]}" || true)
    if [[ -z $out || $out == *"no modified files to format"* || $out == *"did not modify any files"* ]]; then
        exit 0
    fi
    printf '%s\n' "$out"
    echo "format.sh: the lines above are not in the house style; run scripts/format.sh" >&2
    exit 1
fi
"$tool" --binary "$binary" --extensions h,cpp --force "$base" -- "${paths[@]}"
