#!/usr/bin/env bash
# Fails when a C or C++ file strays from .clang-format, or a test file is not named <Subject>Tests.cpp.
# Usage: tools/check-style.sh [ROOT]   (tools/check-style.sh --fix formats every file in place)
set -euo pipefail
fix=0
[ "${1:-}" = "--fix" ] && { fix=1; shift; }
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || { echo "check-style: clang-format is not installed (tools/packages.txt lists it)"; exit 1; }
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
else
  mapfile -t sources < <(find . \( -name build -o -name .git -o -name node_modules \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sed 's|^\./||' | sort)
fi
status=0
if [ $fix -eq 1 ]; then
  "$format" -i "${sources[@]}"
else
  # One run over every file; each file that would change is named in a warning of its own.
  mapfile -t unformatted < <("$format" --dry-run -Werror "${sources[@]}" 2>&1 |
    sed -n 's/^\([^: ]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
  if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted (run tools/check-style.sh --fix): %s\n' "${unformatted[@]}"
    status=1
  fi
fi
# Test sources are <Subject>Tests.cpp; helpers and fixtures are headers or other support files.
misnamed=$(find tests -name '*.cpp' \( -name '*_test.cpp' -o -name '*_tests.cpp' -o -name '*Test.cpp' \) | sort)
if [ -n "$misnamed" ]; then
  printf 'test file not named <Subject>Tests.cpp: %s\n' $misnamed
  status=1
fi
[ $status -eq 0 ] && echo "check-style: ${#sources[@]} files formatted, test files named alike"
exit $status
