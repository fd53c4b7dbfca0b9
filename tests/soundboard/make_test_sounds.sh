#!/bin/sh
# Writes short test sounds into DIR: tone.mp3 and tone.ogg (a quarter second of 440 Hz).
set -eu
dir="$1"
mkdir -p "$dir"
sox -q -n -r 22050 -c 1 -b 16 "$dir/tone.wav" synth 0.25 sine 440
lame --quiet "$dir/tone.wav" "$dir/tone.mp3"
oggenc --quiet -o "$dir/tone.ogg" "$dir/tone.wav"
rm -f "$dir/tone.wav"
