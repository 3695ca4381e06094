# The parts of ./test that decide whether a test run counts, sourced by ./test and by the check of
# them (tools/pruefe_testlauf.sh). The caller defines scheitert (prints a reason and marks the run
# failed) and sets bestanden, gescheitert and uebersprungen to 0.

# One ctest run as ./test makes it: a run that finds no test fails (ctest itself passes an empty
# selection), so a filter or label that matches nothing cannot pass. (The display run calls ctest
# under xvfb-run, where this function is not known, with the same option.)
ctestLauf() { ctest --no-tests=error "$@"; }

# Adds one run's test cases to bestanden, gescheitert and uebersprungen. Each CTest entry's test cases
# come from its GoogleTest report; an entry without a report (a fuzz run, a script, or a test program
# that crashed or timed out before writing one) counts as one case.
zaehle() { # ctest junit file, build dir
  local junit=$1 dir=$2 zeile name status bericht kopf n f e d s
  # A run that was started and left no result file ended before it wrote one: it fails, with a word.
  [ -f "$junit" ] || { scheitert "the result file $junit is missing"; gescheitert=$((gescheitert + 1)); return 0; }
  while IFS= read -r zeile; do
    name=$(sed -n 's/.*<testcase name="\([^"]*\)".*/\1/p' <<<"$zeile")
    status=$(sed -n 's/.* status="\([^"]*\)".*/\1/p' <<<"$zeile")
    bericht="$dir/testberichte/$name.xml"
    if [ -f "$bericht" ]; then
      kopf=$(grep -m1 '<testsuites ' "$bericht")
      n=$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$kopf")
      f=$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$kopf")
      e=$(sed -n 's/.* errors="\([0-9]*\)".*/\1/p' <<<"$kopf")
      d=$(sed -n 's/.* disabled="\([0-9]*\)".*/\1/p' <<<"$kopf")
      s=$(grep -c 'result="skipped"' "$bericht")
      n=${n:-0}; f=${f:-0}; e=${e:-0}; d=${d:-0}
      bestanden=$((bestanden + n - f - e - d - s))
      uebersprungen=$((uebersprungen + s))
      # A program that failed without a failing case (a sanitizer report at exit, say) fails once.
      if [ "$status" = run ]; then
        gescheitert=$((gescheitert + f + e))
      elif [ $((f + e)) -gt 0 ]; then
        gescheitert=$((gescheitert + f + e))
      else
        gescheitert=$((gescheitert + 1))
      fi
    elif [ "$status" = run ]; then
      bestanden=$((bestanden + 1))
    elif [ "$status" = disabled ]; then
      :
    else
      gescheitert=$((gescheitert + 1))
    fi
  done < <(grep '<testcase ' "$junit")
}
