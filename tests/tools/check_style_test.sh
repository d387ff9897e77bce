#!/usr/bin/env bash
# The style check fails on a small tree with a badly formatted file or a test file named the other
# way, and passes once both are put right.
set -euo pipefail
check=$1
format_file=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/engine" "$tree/tests"
cp "$format_file" "$tree/.clang-format"
printf 'int  main( ){return 0;}\n' > "$tree/engine/Main.cpp"
printf 'int Answer() {\n    return 42;\n}\n' > "$tree/tests/AnswerTests.cpp"
expect_fail() {
  if out=$(bash "$check" "$tree" 2>&1); then echo "FAIL: passed on $1"; echo "$out"; exit 1; fi
  grep -q "$2" <<< "$out" || { echo "FAIL: no mention of $2 for $1"; echo "$out"; exit 1; }
}
expect_fail "an unformatted file" "engine/Main.cpp"
printf 'int main() {\n    return 0;\n}\n' > "$tree/engine/Main.cpp"
mv "$tree/tests/AnswerTests.cpp" "$tree/tests/answer_test.cpp"
expect_fail "a test file named the other way" "answer_test.cpp"
mv "$tree/tests/answer_test.cpp" "$tree/tests/AnswerTests.cpp"
bash "$check" "$tree" > /dev/null || { echo "FAIL: a clean tree did not pass"; exit 1; }
echo "style check: caught both, passed the clean tree"
