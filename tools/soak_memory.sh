#!/usr/bin/env bash
# A soak of a room under random input: the same seeded play file drives a short and a long headless
# run, and their peak memory (maximum resident set) must agree within 1 MiB, so that nothing kept
# per event or per frame grows with the length of a run. The play file covers the long run in both,
# so the inputs themselves weigh the same. Prints both peaks; exits 1 when they differ by more.
#   tools/soak_memory.sh                   # 600 s against 36 000 s of WorkstationA (about two minutes in Debug)
#   tools/soak_memory.sh 600 3600 PlayerRoom  # shorter, another room
#   BUILD=build-release tools/soak_memory.sh
set -euo pipefail
cd "$(dirname "$0")/.."
short=${1:-600}
long=${2:-36000}
level=${3:-WorkstationA}
build=${BUILD:-build}
out=$build/soak
mkdir -p "$out"
play=$out/$level-$long.play

# The room's own play file first (it walks to the workstation and unlocks it), then every one to
# three seconds a random walk, look, interaction, cheat key or click, from a fixed seed.
python3 - "$long" "content/play/$level.play" >"$play" <<'PY'
import os, random, sys
end, opening = float(sys.argv[1]), sys.argv[2]
rng = random.Random(31)
t = 0.0
if os.path.exists(opening):
    for line in open(opening):
        if line.strip() and not line.startswith("#"):
            print(line.rstrip())
            t = max(t, float(line.split()[0]))
t += 1.0
while t < end:
    r = rng.random()
    if r < 0.35: print(f"{t:.3f} move {rng.uniform(-1, 1):.2f} {rng.uniform(-1, 1):.2f}")
    elif r < 0.6: print(f"{t:.3f} look {rng.uniform(-20, 20):.2f} {rng.uniform(-8, 8):.2f}")
    elif r < 0.8: print(f"{t:.3f} tap Interact")
    elif r < 0.85: print(f"{t:.3f} tap IncrementCredits")
    elif r < 0.9: print(f"{t:.3f} tap IncrementCP")
    else: print(f"{t:.3f} click {rng.randint(0, 1919)} {rng.randint(0, 1079)}")
    t += rng.uniform(1.0, 3.0)
PY

peak() {  # peak resident kilobytes of one run of $1 seconds
  /usr/bin/time -f '%M' -o "$out/rss-$1" "$build/app/veska" --headless --level "$level" --until "$1" --play "$play" \
    --log "$out/$level-$1.log" 2>"$out/$level-$1.stderr" >/dev/null
  cat "$out/rss-$1"
}
a=$(peak "$short")
b=$(peak "$long")
printf '%-14s %6s s: peak %6s KiB\n%-14s %6s s: peak %6s KiB   (difference %s KiB; %s log lines)\n' \
  "$level" "$short" "$a" "$level" "$long" "$b" "$((b - a))" "$(wc -l <"$out/$level-$long.log")"
[ $((b - a)) -le 1024 ] && [ $((a - b)) -le 1024 ]
