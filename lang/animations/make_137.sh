#!/usr/bin/env bash
# Draws animation 137 (the search and waiting dialogs' looping clip) with
# ImageMagick: a computer sending waves towards a printer, 8 frames, looping
# without end. The GIF is kept in the tree; run this only to change it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
frames=()
for i in 0 1 2 3 4 5 6 7; do
  args=(-size 160x64 xc:white
        -fill '#d9e6f7' -stroke '#2a6fd6' -strokewidth 2 -draw 'rectangle 8,14 44,40'
        -fill '#2a6fd6' -stroke none -draw 'rectangle 20,42 32,46' -draw 'rectangle 12,47 40,50'
        -fill '#8a9099' -stroke '#4a4f57' -strokewidth 2 -draw 'roundrectangle 114,24 152,46 4,4'
        -fill white -stroke '#555555' -strokewidth 1 -draw 'rectangle 122,12 144,24' -draw 'rectangle 122,40 144,56')
  for d in 0 1 2; do
    # three dots travel from the computer to the printer, one lit at a time
    x=$((56 + (i * 7 + d * 19) % 52))
    colour='#b8c9e6'
    (( d == 0 )) && colour='#2a6fd6'
    args+=(-fill "$colour" -stroke none -draw "circle $x,32 $((x + 4)),32")
  done
  convert "${args[@]}" "$tmp/f$i.png"
  frames+=("$tmp/f$i.png")
done
convert -delay 12 -loop 0 "${frames[@]}" -layers Optimize 137.gif
