#!/bin/sh
# Writes test sounds into DIR: tone.mp3 and tone.ogg (a quarter second of 440 Hz) and
# long.mp3 (four seconds, for sounds that must still play when the next tap comes).
set -eu
dir="$1"
mkdir -p "$dir"
sox -q -n -r 22050 -c 1 -b 16 "$dir/tone.wav" synth 0.25 sine 440
lame --quiet "$dir/tone.wav" "$dir/tone.mp3"
oggenc --quiet -o "$dir/tone.ogg" "$dir/tone.wav"
sox -q -n -r 22050 -c 1 -b 16 "$dir/long.wav" synth 4 sine 330
lame --quiet "$dir/long.wav" "$dir/long.mp3"
rm -f "$dir/tone.wav" "$dir/long.wav"
