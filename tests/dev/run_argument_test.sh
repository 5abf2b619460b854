#!/usr/bin/env bash
# ./dev run PROJECT.bvd from another folder: the project is named from the
# folder ./dev was started from, whatever folder the program starts in.
# Usage: run_argument_test.sh PATH/TO/dev
set -euo pipefail
dev=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/projects/sub"
cd "$work/projects"
# shellcheck source=/dev/null
source "$dev"

failures=0
expect() {
  local argument=$1 expected=$2 actual
  actual=$(project_path "$argument")
  if [ "$actual" != "$expected" ]; then
    echo "project_path '$argument': expected '$expected', got '$actual'" >&2
    failures=$((failures + 1))
  fi
}
expect '青葉ビル.bvd' "$work/projects/青葉ビル.bvd"
expect 'sub/a b.bvd' "$work/projects/sub/a b.bvd"
expect './sub/../c.bvd' "$work/projects/c.bvd"
expect '../other/d.bvd' "$work/other/d.bvd"
expect '/data/e.bvd' '/data/e.bvd'
expect '-style' '-style'
expect '' ''
[ "$failures" -eq 0 ] && echo "project_path: all cases passed"
exit "$failures"
