#!/usr/bin/env bash
# Runs grid-report.exe in an interactive wine console whose code page is 866
# and checks that the report shows as text there: the Cyrillic header only
# comes out right if the program writes to the console in UTF-16, not as
# UTF-8 bytes read through the code page. Also checks that the program exits
# 0 and leaves the code page alone (as far as wine's chcp shows: it reports
# the input code page only).
#
# Usage: windows_console.sh path/to/grid-report.exe
# Uses the WINEPREFIX of the environment; wine creates it when missing.
# Exits 0 on success, 1 on failure, 77 when tmux or wine is not installed.
set -euo pipefail

me=${0##*/}

for tool in tmux wine; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$me: skipped: $tool is not installed"
        exit 77
    fi
done

if [[ $# -ne 1 || ! -f $1 ]]; then
    echo "usage: $me path/to/grid-report.exe" >&2
    exit 2
fi
exe_dir=$(cd "$(dirname "$1")" && pwd -P)
exe_name=$(basename "$1")

# The report as it must show, its last line feed aside.
expected_report=$(<"$(dirname "$0")/expected-report.txt")

# Quiet wine, without Mono/Gecko installers or desktop menu entries, unless
# the caller chose otherwise. No display: nothing here needs a window.
export WINEDEBUG=${WINEDEBUG--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES-mscoree,mshtml,winemenubuilder.exe=d}
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# A private server without any user configuration, so neither meets the
# user's own tmux. Its socket outlives kill-server, so it is removed too.
unset TMUX
tmux_cmd=(tmux -L "grid-report-console-$$" -f /dev/null)
session=console
socket=
cleanup() {
    "${tmux_cmd[@]}" kill-server >/dev/null 2>&1 || true
    if [[ -n $socket ]]; then rm -f "$socket"; fi
}
trap cleanup EXIT

pane() {
    "${tmux_cmd[@]}" capture-pane -p -J -S - -t "$session"
}

screen=
fail() {
    echo "$me: $1"
    echo "--- pane ---"
    if [[ -n $screen ]]; then echo "$screen"; else pane || true; fi
    echo "------------"
    exit 1
}

# cmd prints a prompt (a line starting with "X:\...>") when it starts and
# after each command, so counting them tells when a command is done.
prompt_re='^[A-Za-z]:\\[^>]*>'
wait_for_prompts() {
    local want=$1 tries=$2 seen i
    for ((i = 0; i < tries; i++)); do
        "${tmux_cmd[@]}" has-session -t "$session" 2>/dev/null || fail "the console closed early"
        seen=$(pane | grep -c -E "$prompt_re" || true)
        if ((seen >= want)); then
            return 0
        fi
        sleep 0.2
    done
    fail "timed out waiting for the cmd prompt (#$want)"
}

prompts=1
run_in_cmd() {
    "${tmux_cmd[@]}" send-keys -t "$session" -l "$1"
    "${tmux_cmd[@]}" send-keys -t "$session" Enter
    prompts=$((prompts + 1))
    wait_for_prompts "$prompts" 150
}

"${tmux_cmd[@]}" new-session -d -s "$session" -x 120 -y 40 -c "$exe_dir" \
    "exec wine cmd"
socket=$("${tmux_cmd[@]}" display-message -p '#{socket_path}')
# The first start may have to create the wine prefix, which takes a while.
wait_for_prompts 1 900

run_in_cmd 'chcp 866'
run_in_cmd "\"$exe_name\""
run_in_cmd 'echo exit=%ERRORLEVEL%'
run_in_cmd 'chcp'
screen=$(pane)

# What the program printed: the lines between its command line and the next
# prompt. The regex goes through the environment, as awk -v would eat its
# backslashes.
shown=$(cmd="\"$exe_name\"" re=$prompt_re awk '
    $0 ~ ENVIRON["re"] {
        if (inside) exit
        inside = substr($0, length($0) - length(ENVIRON["cmd"]) + 1) == ENVIRON["cmd"]
        next
    }
    inside' <<<"$screen")

code_pages=$(grep -E '^Active code page: [0-9]+$' <<<"$screen" | sed 's/.*: //' | tr '\n' ' ')
[[ $code_pages == '866 '* ]] || fail "could not set the console code page to 866 (saw: $code_pages)"
[[ $shown == "$expected_report" ]] || fail "the report did not show as expected in the console"
grep -qx 'exit=0' <<<"$screen" || fail "grid-report.exe did not exit 0"
[[ $code_pages == '866 866 ' ]] || fail "the console code page changed (saw: $code_pages)"

echo "$me: ok"
