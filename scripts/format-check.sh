#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists every C++ file whose layout differs from .clang-format; exits with 1
# when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format || command -v clang-format-14)
status=0
while IFS= read -r file; do
  if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file"
    status=1
  fi
done < <(git ls-files '*.cpp' '*.h')
exit $status
