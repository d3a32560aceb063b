#!/bin/sh
# Runs the libFuzzer targets, PARALLEL at a time, each SEKUNDEN seconds from
# its seeds (fuzz/korpus/<target>, else tests/data). New inputs stay in
# BUILD/korpus/<target>, the log in BUILD/logs/<target>.log, a crashing input
# in BUILD/funde/. Prints one line per target with executions and coverage;
# exits non-zero when any target found something.
#   tools/fuzz.sh BUILD SEKUNDEN PARALLEL ZIEL...
set -u
build=$1; sekunden=$2; parallel=$3; shift 3
mkdir -p "$build/logs" "$build/funde"

lauf() {
  z=$1
  mkdir -p "$build/korpus/$z"
  saat=fuzz/korpus/$z; [ -d "$saat" ] || saat=tests/data
  if "$build/fuzz/fuzz_$z" -max_total_time="$sekunden" -max_len=65536 -timeout=10 \
       -print_final_stats=1 -artifact_prefix="$build/funde/$z-" \
       "$build/korpus/$z" "$saat" >"$build/logs/$z.log" 2>&1; then
    ergebnis=ok
  else
    ergebnis=FUND
  fi
  ausf=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$z.log")
  cov=$(grep -o 'cov: [0-9]*' "$build/logs/$z.log" | tail -1 | cut -d' ' -f2)
  printf '%-16s %-5s %6s s  %12s Ausführungen  cov %s\n' "fuzz_$z" "$ergebnis" "$sekunden" "${ausf:-?}" "${cov:-?}"
  [ "$ergebnis" = ok ] || { tail -40 "$build/logs/$z.log"; return 1; }
}

fehler=0
# Start the targets PARALLEL at a time; each job reports into its own file.
status=$(mktemp -d)
for z in "$@"; do
  while [ "$(ls "$status" | grep -c '\.laeuft$')" -ge "$parallel" ]; do sleep 1; done
  touch "$status/$z.laeuft"
  ( lauf "$z" >"$status/$z.out" 2>&1; echo $? >"$status/$z.rc"; rm -f "$status/$z.laeuft" ) &
done
wait
for z in "$@"; do
  cat "$status/$z.out"
  [ "$(cat "$status/$z.rc")" = 0 ] || fehler=1
done
rm -rf "$status"
exit $fehler
