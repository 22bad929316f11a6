#!/usr/bin/env bash
# Kills the game at random moments while it buys, draws and upgrades. Each time the save must hold a state that an
# undisturbed game has between two transactions, and the game must start again on it.
# Usage: killed.sh PATH/TO/varur-drive KILLS
set -euo pipefail
drive=$1 kills=$2
steps=$(dirname "$(readlink -f "$0")")/steps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }

keys=(GOODS_DATA INVEN_DATA ABILITY_DATA)
note() { printf 'store %s\n' "${keys[@]}"; }
transaction() { printf '%s\n' "$@"; note; }
spree() {
    transaction "include $steps/enter-lobby"
    for _ in 1 2 3; do
        transaction 'tap btn_menu0' 'wait 1' 'tap btn_GoldBigBox' "include $steps/leave-box"
        transaction 'tap btn_Gold' 'wait 1.5' 'tap btn_goldItem0' 'wait 0.3' 'tap btn_One' 'wait 3'
        transaction 'tap btn_Dia' 'wait 1.5' 'tap btn_rubyItem0' "include $steps/pay" 'wait 3'
        printf '%s\n' 'drag 360 300 360 1100 0.3' 'drag 360 300 360 1100 0.3' 'drag 360 300 360 1100 0.3' 'wait 2'
        transaction 'tap btn_menu3' 'wait 1' 'tap btn_AbilityUpgrade' 'until popup UIPopup_AbilityResult' 'wait 1' back
        transaction 'tap btn_menu1' 'wait 1' 'tap VarurDeck/Fletch' 'wait 0.3' 'tap btn_Upgrade' 'wait 0.5' \
            'tap UIPopup_VarurInfo/btn_Upgrade' 'until visible btn_Back' 'wait 0.5' back 'wait 0.5'
    done
}
play() { "$drive" --seed 1 --data-dir "$@" 2>"$work/log"; }
saved() { for key in "${keys[@]}"; do sqlite3 "$1/save.db" "select value from store where key = '$key'"; done | paste -s; }

spree >"$work/spree"
printf 'include %s\n' "$steps/rich-profile" "$steps/enter-lobby" | play "$work/start"
cp -r "$work/start" "$work/whole"
began=$(date +%s%3N)
play "$work/whole" "$work/spree" | paste - - - >"$work/states" || fail "$(tail -n 1 "$work/log")"
milliseconds=$(($(date +%s%3N) - began))

# A run that ends before its kill does not count.
for ((done = 0; done < kills; )); do
    rm -rf "$work/try"
    cp -r "$work/start" "$work/try"
    moment=$((RANDOM % milliseconds + 1))
    status=0
    timeout --foreground -s KILL "$((moment / 1000)).$(printf %03d $((moment % 1000)))" \
        "$drive" --seed 1 --data-dir "$work/try" "$work/spree" >/dev/null 2>&1 || status=$?
    ((status == 137)) || { ((status == 0 || status == 124)) || fail "the game ended with $status"; continue; }
    echo "include $steps/enter-lobby" | play "$work/try" || fail "it does not start again: $(tail -n 1 "$work/log")"
    state=$(saved "$work/try")
    grep -nFx -m 1 -- "$state" "$work/states" | cut -d: -f1 >>"$work/reached" || fail "half a transaction: $state"
    done=$((done + 1))
done
echo "$kills kills left $(sort -u "$work/reached" | wc -l) of $(sort -u "$work/states" | wc -l) whole states"
