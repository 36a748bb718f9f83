#!/usr/bin/env bash
# Rebuilds every clip in assets/sounds/ from nothing but sox and espeak-ng.
# The output is byte-identical on every run: sox runs with -R (fixed seed for
# its noise and dither) and the few random choices come from a fixed-seed LCG.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=$ROOT/assets/sounds
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

RATE=22050
PEAK=-3 # dBFS: headroom for mixing several clips at once
NEW=(-R -r "$RATE" -c 1 -n)
VOICE_QUALITY=2 # Ogg Vorbis quality of the voices

# synth_to FILE "SYNTH ARGS" EFFECTS...: render a synth voice into an intermediate
# file, 18 dB down so filters, mixes and reverb never clip before the final norm.
synth_to() {
    local file=$1 tone
    read -ra tone <<<"$2"
    shift 2
    sox "${NEW[@]}" "$TMP/$file.sox" synth "${tone[@]}" gain -18 "$@"
}

# mix_to FILE INPUT...: sum inputs at their own levels (shorter ones end in silence).
mix_to() {
    local file=$1 args=()
    shift
    for input in "$@"; do args+=(-v 1 "$TMP/$input.sox"); done
    sox -R -m "${args[@]}" "$TMP/$file.sox"
}

# join_to FILE INPUT...: play inputs one after another.
join_to() {
    local file=$1 args=()
    shift
    for input in "$@"; do args+=("$TMP/$input.sox"); done
    sox -R "${args[@]}" "$TMP/$file.sox"
}

# fx FILE EFFECTS...: apply effects to an intermediate file in place.
fx() {
    local file=$1
    shift
    sox -R "$TMP/$file.sox" "$TMP/$file.fx.sox" "$@"
    mv "$TMP/$file.fx.sox" "$TMP/$file.sox"
}

# finish FILE NAME: one-shot clip; short fades so it never clicks, then peak at PEAK.
finish() {
    sox -R "$TMP/$1.sox" -b 16 -e signed-integer "$OUT/$2.wav" \
        fade q 0.004 reverse fade q 0.012 reverse norm "$PEAK"
}

# finish_loop FILE NAME: loop clip; no fades, which would dip at every repeat.
# It starts at its quietest zero crossing instead, so the first play does not
# click either (turning a seamless loop keeps it seamless).
finish_loop() {
    local at
    at=$(sox "$TMP/$1.sox" -t dat - | awk '!/^;/ {
        v = $2
        if (n > 0 && (v >= 0) != (p >= 0)) {
            a = (v < 0 ? -v : v) + (p < 0 ? -p : p)
            if (best == "" || a < best) { best = a; at = n }
        }
        p = v; n++
    } END { print at + 0 }')
    sox -R "$TMP/$1.sox" "$TMP/$1.from.sox" trim "${at}s"
    sox -R "$TMP/$1.sox" "$TMP/$1.to.sox" trim 0 "${at}s"
    join_to "$1.turned" "$1.from" "$1.to"
    sox -R "$TMP/$1.turned.sox" -b 16 -e signed-integer "$OUT/$2.wav" norm "$PEAK"
}

# loopify FILE SAMPLES CROSSFADE TYPE: cut FILE (at least SAMPLES+CROSSFADE long)
# to SAMPLES, blending its overhang into the start so the end runs into the
# start without a seam. TYPE t keeps amplitude (for periodic tones), q keeps
# power (for noise).
loopify() {
    local file=$1 len=$2 xf=$3 type=$4
    sox -R "$TMP/$file.sox" "$TMP/$file.head.sox" trim 0 "${xf}s" fade "$type" "${xf}s"
    sox -R "$TMP/$file.sox" "$TMP/$file.body.sox" trim "${xf}s" "$((len - xf))s"
    sox -R "$TMP/$file.sox" "$TMP/$file.tail.sox" trim "${len}s" "${xf}s" \
        fade "$type" 0 "${xf}s" "${xf}s"
    mix_to "$file.seam" "$file.head" "$file.tail"
    join_to "$file" "$file.seam" "$file.body"
}

# wrap FILE SAMPLES: fold whatever rings past SAMPLES (decays, reverb) back
# onto the start, as it would sound when the loop repeats.
wrap() {
    local file=$1 len=$2
    sox -R "$TMP/$file.sox" "$TMP/$file.head.sox" trim 0 "${len}s"
    sox -R "$TMP/$file.sox" "$TMP/$file.tail.sox" trim "${len}s"
    mix_to "$file.wrapped" "$file.head" "$file.tail"
    mv "$TMP/$file.wrapped.sox" "$TMP/$file.sox"
}

# semitone NOTE: semitones from A4 for a name like C5, F#4 or Bb3.
semitone() {
    local name=${1%?} octave=${1: -1} step
    case $name in
        C) step=0 ;; C# | Db) step=1 ;; D) step=2 ;; D# | Eb) step=3 ;; E) step=4 ;;
        F) step=5 ;; F# | Gb) step=6 ;; G) step=7 ;; G# | Ab) step=8 ;; A) step=9 ;;
        A# | Bb) step=10 ;; B) step=11 ;;
        *) echo "unknown note $1" >&2 && exit 1 ;;
    esac
    echo $((step - 9 + 12 * (octave - 4)))
}

# ping FILE NOTE SECONDS [WAVE]: one struck, decaying note.
ping() {
    synth_to "$1" "$3 ${4:-sine} %$(semitone "$2")" fade l 0.003 -0 "$3"
}

# Fixed-seed generator so scattered events land in the same places every run.
seed=20240611
next_random() { # next_random MAX: sets rnd to an integer in [0, MAX)
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    rnd=$(((seed / 65536) % $1))
}

make_picks() {
    # 1: rising bloop
    synth_to pick1 "0.14 sine 480+1100" fade q 0.005 -0 0.08
    finish pick1 pick1

    # 2: two-note chime, up a third
    ping p2a E6 0.12
    ping p2b G6 0.26
    fx p2b pad 0.08
    mix_to pick2 p2a p2b
    finish pick2 pick2

    # 3: bubble pop
    synth_to pick3 "0.07 sine 320+1500" fade l 0.002 -0 0.06 pad 0 0.02
    finish pick3 pick3

    # 4: soft marimba-like knock
    synth_to pick4 "0.3 triangle %$(semitone C6)" lowpass 2500 fade l 0.002 -0 0.3
    finish pick4 pick4

    # 5: little bell with one inharmonic partial
    synth_to p5a "0.45 sine %$(semitone C6)" fade l 0.002 -0 0.45
    synth_to p5b "0.2 sine 2890" vol 0.35 fade l 0.002 -0 0.2
    mix_to pick5 p5a p5b
    finish pick5 pick5

    # 6: quick sparkly arpeggio G5 C6 E6
    ping p6a G5 0.12
    ping p6b C6 0.12
    ping p6c E6 0.25
    fx p6b pad 0.06
    fx p6c pad 0.12
    mix_to pick6 p6a p6b p6c
    finish pick6 pick6
}

# Every voice of the game in each language: the seven praise phrases (voice1 to voice7), the
# whole house clean (house) and the language's own name (language, heard when a grown-up picks
# it). One folder per language; the game plays the folder of the child's language.
LANGUAGES=(en de fr es it pt nl pl)
declare -A VOICE=([en]=en-us [de]=de [fr]=fr-fr [es]=es [it]=it [pt]=pt [nl]=nl [pl]=pl)
declare -A PHRASES=(
    [en]="Great job!|Well done!|Super!|Wonderful!|You did it!|Amazing!|So clean!|The whole house is sparkling!|English"
    [de]="Toll gemacht!|Gut gemacht!|Super!|Wunderbar!|Du hast es geschafft!|Großartig!|So sauber!|Das ganze Haus glänzt!|Deutsch"
    [fr]="Bravo !|Bien joué !|Super !|Merveilleux !|Tu as réussi !|Génial !|Tout propre !|Toute la maison brille !|Français"
    [es]="¡Buen trabajo!|¡Muy bien!|¡Súper!|¡Maravilloso!|¡Lo lograste!|¡Increíble!|¡Qué limpio!|¡Toda la casa brilla!|Español"
    [it]="Ottimo lavoro!|Ben fatto!|Super!|Meraviglioso!|Ce l'hai fatta!|Fantastico!|Che pulito!|Tutta la casa brilla!|Italiano"
    [pt]="Bom trabalho!|Muito bem!|Super!|Maravilhoso!|Conseguiste!|Incrível!|Tão limpo!|A casa toda brilha!|Português"
    [nl]="Goed gedaan!|Heel goed!|Super!|Geweldig!|Het is je gelukt!|Fantastisch!|Zo schoon!|Het hele huis glanst!|Nederlands"
    [pl]="Świetna robota!|Brawo!|Super!|Wspaniale!|Udało się!|Niesamowite!|Jak czysto!|Cały dom lśni!|Polski"
)
VOICE_NAMES=(voice1 voice2 voice3 voice4 voice5 voice6 voice7 house language)

make_voices() {
    # Soft chime laid under every phrase, well below the voice.
    ping vc1 C6 0.35
    ping vc2 G6 0.45
    fx vc2 pad 0.07
    mix_to voice_chime vc1 vc2
    fx voice_chime vol 0.2
    local lang i phrases
    for lang in "${LANGUAGES[@]}"; do
        IFS='|' read -ra phrases <<<"${PHRASES[$lang]}"
        mkdir -p "$OUT/$lang"
        for i in "${!VOICE_NAMES[@]}"; do
            local name=${VOICE_NAMES[i]} speech=speech_${lang}_$i
            espeak-ng -v "${VOICE[$lang]}+f3" -s 135 -p 70 -a 150 -w "$TMP/$speech.wav" "${phrases[i]}"
            # Trim espeak's leading and trailing silence, leave a short breath.
            sox -R "$TMP/$speech.wav" -r "$RATE" -c 1 "$TMP/$speech.sox" \
                silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse pad 0.03 0.12 gain -18
            mix_to "v_$speech" "$speech" voice_chime
            # Voices are many and short: Ogg Vorbis keeps eight languages small.
            sox -R "$TMP/v_$speech.sox" -C "$VOICE_QUALITY" "$OUT/$lang/$name.ogg" \
                fade q 0.004 reverse fade q 0.012 reverse norm "$PEAK"
        done
    done
}

make_buttons() {
    # down: short wooden tock
    synth_to bd_tone "0.07 sine 720+420" fade l 0.001 -0 0.07
    synth_to bd_tap "0.01 brownnoise" vol 0.5 fade l 0 -0 0.01
    mix_to button_down bd_tone bd_tap
    finish button_down button_down

    # up (finger slid off): soft upward blip
    synth_to button_up "0.09 sine 420+780" fade h 0.01 -0 0.07 vol 0.8
    finish button_up button_up

    # click: crisp tick followed by a bright pip
    synth_to bc_tick "0.012 whitenoise" highpass 2500 fade l 0 -0 0.012
    synth_to bc_pip "0.09 triangle %$(semitone E6)" fade l 0.002 -0 0.09 vol 0.7
    fx bc_pip pad 0.01
    mix_to button_click bc_tick bc_pip
    finish button_click button_click
}

make_whoosh() {
    synth_to whoosh "0.55 pinknoise" bandpass 700 1.2q bend 0,1100,0.45 \
        highpass 150 fade h 0.25 -0 0.3
    finish whoosh whoosh
}

make_stars() {
    # Rising arpeggio into a held major chord, with sparkles on top.
    ping st1 C5 0.2 triangle
    ping st2 E5 0.2 triangle
    ping st3 G5 0.2 triangle
    fx st2 pad 0.1
    fx st3 pad 0.2
    local chord=() note
    for note in C6 E6 G6 C5; do
        ping "st_$note" "$note" 1.0 triangle
        fx "st_$note" pad 0.3
        chord+=("st_$note")
    done
    local sparkles=() times=(0.35 0.45 0.55 0.68 0.8 0.95) notes=(E7 G7 C8 G7 C8 E7)
    local i
    for i in "${!times[@]}"; do
        ping "sp$i" "${notes[i]}" 0.18
        fx "sp$i" vol 0.3 pad "${times[i]}"
        sparkles+=("sp$i")
    done
    mix_to stars st1 st2 st3 "${chord[@]}" "${sparkles[@]}"
    fx stars lowpass 9000 pad 0 0.3 reverb 30 50 40
    finish stars stars
}

make_sparkle() {
    local parts=() notes=(E7 G7 B7 E8) i
    for i in "${!notes[@]}"; do
        ping "tw$i" "${notes[i]}" 0.2
        fx "tw$i" pad "0.0$((i * 6))"
        parts+=("tw$i")
    done
    mix_to sparkle "${parts[@]}"
    fx sparkle pad 0 0.15 reverb 25 50 30
    finish sparkle sparkle
}

make_vacuum() {
    local len=$((2 * RATE)) xf=$((RATE * 2 / 5))
    # Every tone has a whole number of cycles in 2 s, so it repeats exactly.
    synth_to vac_motor "$((len + xf))s sawtooth 110" lowpass 900 vol 0.5
    synth_to vac_whine "$((len + xf))s sine 1760" tremolo 4 40 vol 0.06
    mix_to vac_tone vac_motor vac_whine
    loopify vac_tone "$len" "$xf" t
    synth_to vac_air "$((len + xf))s brownnoise" bandpass 500 0.8q vol 0.9
    loopify vac_air "$len" "$xf" q
    mix_to vacuum vac_tone vac_air
    finish_loop vacuum vacuum
}

make_spray() {
    synth_to spray_hiss "0.9 whitenoise" highpass 2500 lowpass 9000 \
        fade t 0.02 -0 0.35
    synth_to spray_click "0.015 sine 900" fade l 0 -0 0.015 vol 0.4
    mix_to spray spray_hiss spray_click
    finish spray spray
}

make_rubbing() {
    local stroke=$((RATE / 2))
    # Two strokes, back and forth; each starts and ends silent, so the pair loops.
    local dir sweep
    for dir in 1 2; do
        if ((dir == 1)); then sweep=1350-1850; else sweep=1850-1400; fi
        synth_to "swish$dir" "${stroke}s pinknoise" bandpass 2600 1q \
            fade h 0.15 -0 0.25 vol 0.6
        synth_to "squeak$dir" "0.22 sine $sweep" tremolo 28 50 \
            fade h 0.03 -0 0.1 pad 0.12
        mix_to "stroke$dir" "swish$dir" "squeak$dir"
        fx "stroke$dir" trim 0 "${stroke}s"
    done
    join_to rubbing stroke1 stroke2
    finish_loop rubbing rubbing
}

make_water() {
    local len=$((2 * RATE)) xf=$((RATE * 3 / 10))
    synth_to water_flow "$((len + xf))s pinknoise" bandpass 1200 0.7q \
        tremolo 7 15 vol 0.8
    synth_to water_low "$((len + xf))s brownnoise" highpass 40 lowpass 500 vol 0.5
    local bubbles=(water_flow water_low) i
    for i in $(seq 1 28); do
        next_random $((len + xf - RATE / 10))
        local at=$rnd
        next_random 700
        local from=$((500 + rnd))
        synth_to "wb$i" "0.03 sine $from+$((from * 2))" fade h 0.003 -0 0.025 \
            vol 0.1 pad "${at}s"
        bubbles+=("wb$i")
    done
    mix_to water "${bubbles[@]}"
    loopify water "$len" "$xf" q
    finish_loop water water
}

make_shower() {
    # A steady rush of water on enamel: bright noise over a soft low splash, seamless.
    local len=$((2 * RATE)) xf=$((RATE * 3 / 10))
    synth_to shower_rush "$((len + xf))s whitenoise" highpass 1500 lowpass 7000 \
        tremolo 11 12 vol 0.7
    synth_to shower_splash "$((len + xf))s pinknoise" bandpass 700 0.9q tremolo 5 20 vol 0.6
    mix_to shower shower_rush shower_splash
    loopify shower "$len" "$xf" q
    finish_loop shower shower
}

make_hum() {
    # The washing machine's drum: a low motor hum that swells with each turn, two turns a second.
    local len=$((2 * RATE)) xf=$((RATE * 2 / 5))
    # Whole numbers of cycles in 2 s, so the tones repeat exactly.
    synth_to hum_motor "$((len + xf))s sine 55" tremolo 2 45 vol 0.9
    synth_to hum_buzz "$((len + xf))s sawtooth 110" lowpass 400 tremolo 2 30 vol 0.35
    mix_to hum_tone hum_motor hum_buzz
    loopify hum_tone "$len" "$xf" t
    synth_to hum_slosh "$((len + xf))s brownnoise" bandpass 300 1q tremolo 2 60 vol 0.5
    loopify hum_slosh "$len" "$xf" q
    mix_to hum hum_tone hum_slosh
    finish_loop hum hum
}

make_tap() {
    # A tap turned: a short squeak of the handle, then the clunk of the valve.
    synth_to tap_squeak "0.12 sine 1300-1700" tremolo 35 40 fade h 0.01 -0 0.05
    synth_to tap_clunk "0.12 sine 220-140" fade l 0.002 -0 0.12 pad 0.1
    synth_to tap_knock "0.03 brownnoise" lowpass 1200 fade l 0 -0 0.03 vol 0.6 pad 0.1
    mix_to tap tap_squeak tap_clunk tap_knock
    finish tap tap
}

make_bin() {
    synth_to bin_thud "0.3 sine 150+50" fade l 0.002 -0 0.3
    synth_to bin_clank "0.35 sine 523" fade l 0.001 -0 0.35 vol 0.25
    synth_to bin_ring "0.25 sine 1247" fade l 0.001 -0 0.25 vol 0.12
    synth_to bin_hit "0.05 brownnoise" lowpass 1500 fade l 0 -0 0.05 vol 0.6
    mix_to bin bin_thud bin_clank bin_ring bin_hit
    finish bin bin
}

make_oops() {
    # Gentle "uh-oh" for a wrong spot: two falling notes, never harsh.
    synth_to oops1 "0.16 triangle %$(semitone G4)" lowpass 2000 fade h 0.01 -0 0.08
    synth_to oops2 "0.3 triangle 330-294" lowpass 2000 \
        fade h 0.01 -0 0.2 pad 0.18
    mix_to oops oops1 oops2
    finish oops oops
}

make_bubbles() {
    # Soap bubbles popping here and there.
    local parts=() i
    synth_to bub_bed "1.2 sine 0" vol 0
    parts+=(bub_bed)
    for i in $(seq 1 9); do
        next_random $((RATE * 11 / 10))
        local at=$rnd
        next_random 600
        local from=$((400 + rnd))
        synth_to "bub$i" "0.06 sine $from+$((from * 3))" fade l 0.002 -0 0.05 pad "${at}s"
        parts+=("bub$i")
    done
    mix_to bubbles "${parts[@]}"
    finish bubbles bubbles
}

# render_line FILE WAVE LEVEL NOTE:EIGHTHS...: one line of the tune, each note
# struck and decaying within its own length; r is a rest. Uses $eighth.
render_line() {
    local file=$1 wave=$2 level=$3 parts=() k=0 token
    shift 3
    for token in "$@"; do
        local note=${token%:*} samples=$((${token#*:} * eighth))
        k=$((k + 1))
        if [[ $note == r ]]; then
            synth_to "$file.$k" "${samples}s sine 0" vol 0
        else
            synth_to "$file.$k" "${samples}s $wave %$(semitone "$note")" \
                fade l 0.01 -0 "$((samples * 9 / 10))s" vol "$level"
        fi
        parts+=("$file.$k")
    done
    join_to "$file" "${parts[@]}"
}

make_music() {
    # 12 bars of 4/4 in C major at 125 bpm: a lilting melody, a soft bass on the
    # beat and chords on the off-beats. Lengths are in eighths.
    eighth=$((RATE * 24 / 100))
    local bars=12
    local len=$((bars * 8 * eighth))
    local melody=(
        E5:2 G5:2 C6:2 G5:2    A5:2 F5:2 A5:2 C6:2
        B5:2 G5:2 D5:2 G5:2    E5:2 D5:2 C5:4
        C5:1 D5:1 E5:2 A5:2 E5:2    F5:1 G5:1 A5:2 C6:2 A5:2
        G5:2 F5:1 E5:1 D5:2 B4:2    D5:2 G4:2 B4:2 D5:2
        E5:2 G5:2 C6:2 E6:2    D6:2 C6:1 A5:1 F5:2 A5:2
        G5:2 B5:1 D6:1 F5:2 D5:2    C5:4 r:2 G4:2
    )
    local chords=(C F G C Am F G G C F G7 C)
    local bass=() pads=() chord
    for chord in "${chords[@]}"; do
        case $chord in
            C) bass+=(C3:4 G2:4) pads+=(E4 G4 C5) ;;
            F) bass+=(F2:4 C3:4) pads+=(F4 A4 C5) ;;
            G) bass+=(G2:4 D3:4) pads+=(D4 G4 B4) ;;
            G7) bass+=(G2:4 B2:4) pads+=(D4 F4 B4) ;;
            Am) bass+=(A2:4 E3:4) pads+=(E4 A4 C5) ;;
        esac
    done
    render_line mel triangle 0.5 "${melody[@]}"
    fx mel lowpass 3500
    render_line bass triangle 0.45 "${bass[@]}"
    fx bass lowpass 600
    # Off-beat chord taps: rest, chord, rest, chord in every bar.
    local tone
    for tone in 0 1 2; do
        local taps=() b
        for ((b = 0; b < bars; b++)); do
            local n=${pads[$((b * 3 + tone))]}
            taps+=(r:2 "$n:2" r:2 "$n:2")
        done
        render_line "chord$tone" sine 0.13 "${taps[@]}"
    done
    mix_to music_dry mel bass chord0 chord1 chord2
    # Room for the reverb tail, which is then folded back onto the start.
    fx music_dry pad 0 2 reverb 35 50 50
    mv "$TMP/music_dry.sox" "$TMP/music.sox"
    wrap music "$len"
    sox -R "$TMP/music.sox" -C 4 "$OUT/music.ogg" norm "$PEAK"
}

rm -f "$OUT"/*.wav "$OUT"/*.ogg "$OUT"/*/*.ogg
make_picks
make_voices
make_buttons
make_whoosh
make_stars
make_sparkle
make_vacuum
make_spray
make_rubbing
make_water
make_shower
make_hum
make_tap
make_bin
make_oops
make_bubbles
make_music
echo "sounds written to $OUT"
