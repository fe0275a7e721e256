#!/usr/bin/env bash
# Measures what one run of grid-report costs and prints a Markdown table.
# Run by hand from anywhere in the checkout: bash bench/run.sh
# Needs valgrind, strace, GNU time and hyperfine; installs the missing ones
# with apt-get when run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
command -v valgrind >/dev/null || need+=(valgrind)
command -v strace >/dev/null || need+=(strace)
[[ -x /usr/bin/time ]] || need+=(time)
command -v hyperfine >/dev/null || need+=(hyperfine)
if ((${#need[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "bench: missing ${need[*]}; install them (Debian: apt-get install ${need[*]})" >&2
        exit 1
    fi
    apt-get update >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}" >&2
fi

build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRID_REPORT_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
program=$(realpath "$build/grid-report")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions do not depend on the machine's load, but glibc's start-up reads
# every environment variable, so the count is taken with an empty environment
# and, for comparison, with the caller's.
instructions() {
    "$@" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
instructions_empty=$(instructions env -i)
instructions_here=$(instructions env)
variables=$(env | wc -l)

strace -f -c -o "$work/strace" "$program" >/dev/null
syscalls=$(awk '$NF == "total" { print $(NF-1) }' "$work/strace")

rss=$(/usr/bin/time -f %M "$program" 2>&1 >/dev/null)

# What a user might reach for instead: printf with the same six lines.
mapfile -t lines < <("$program")
printf_command="printf '%s\\n'"
for line in "${lines[@]}"; do
    printf_command+=" '$line'"
done
bash -c "$printf_command" | cmp -s - <("$program") || {
    echo "bench: the printf command does not print the same bytes" >&2
    exit 1
}
hyperfine -N --warmup 200 --runs 3000 --output=null --export-csv "$work/times.csv" \
    "$program" true "$printf_command" >/dev/null 2>&1
# Rows in command order: the program, true, printf; column 2 is the mean in seconds.
mapfile -t means < <(awk -F, 'NR > 1 { print $2 }' "$work/times.csv")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
microseconds() { awk -v s="$1" 'BEGIN { printf "%.0f µs", s * 1e6 }'; }
verdict() { awk -v v="$1" -v max="$2" 'BEGIN { print (v <= max ? "met" : "missed") }'; }
grouped() { sed ':a; s/\B[0-9]\{3\}\>/,&/; ta' <<<"$1"; }

to_true=$(ratio "${means[0]}" "${means[1]}")
to_printf=$(ratio "${means[0]}" "${means[2]}")

cat <<TABLE
| Measure | grid-report | Target | |
|---|---|---|---|
| Instructions of one run, empty environment | $(grouped "$instructions_empty") | at most 50,000 | $(verdict "$instructions_empty" 50000) |
| Instructions of one run, this environment ($variables variables) | $(grouped "$instructions_here") | | |
| System calls of one run | $syscalls | at most 23 | $(verdict "$syscalls" 23) |
| Peak resident memory | $rss KiB | at most 800 KiB | $(verdict "$rss" 800) |
| Wall time, mean | $(microseconds "${means[0]}") | | |
| Wall time of \`true\`, mean | $(microseconds "${means[1]}") | | |
| Wall time of \`printf\` with the same 198 bytes, mean | $(microseconds "${means[2]}") | | |
| Wall time relative to \`true\` | $to_true | at most 0.9 | $(verdict "$to_true" 0.9) |
| Wall time relative to \`printf\` | $to_printf | | |
TABLE
