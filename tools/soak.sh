#!/usr/bin/env bash
# The soak (veska --soak) in the sanitizer build: random play from the configured start level (the
# start screen, the main menu, New Game into the apartment), with random travel to the levels below,
# every rule checked after every frame. A broken rule or a sanitizer report fails the run; the
# replay file and the log are in <build>/soak/.
#   tools/soak.sh                  # what CI runs: 30 000 frames (about a minute), seed 1
#   tools/soak.sh 1000000 2026     # a million frames (about five minutes on this machine)
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-30000}
seed=${2:-1}
build=${SOAK_BUILD:-build-asan}
# What the soak's random travel opens; the apartment is also reached through the menus.
travel=MainMenu,Apartment_PERSISTENT,UpgradeRoom,WorkstationA,ExchangeRoom
mkdir -p "$build/soak"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
  "$build/app/veska" --soak --seed "$seed" --frames "$frames" --travel "$travel" --report-every 100000 \
  --replay-out "$build/soak/seed$seed.play" --log "$build/soak/seed$seed.log"
