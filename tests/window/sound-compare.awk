# Compares what a sound device played with the run's own timeline: the two files hold their
# stretches as sound-stretches.awk prints them (the device's first, the run's second). In
# order, every stretch the device played must be one of the run's, as long (4 samples either
# way: the device renders the timeline on a sample grid of its own, offset from the file's,
# so each edge of a stretch may move by up to two samples) and at the same pitch (1 change of
# sign either way); the device's last stretch is left
# out, as the end of the run may cut it. Drift is taken up in silences, so it moves where a
# stretch starts but never changes one. A device stalled for over half a second jumps over
# sound (what was missed cannot be played in time): there, up to two stretches may differ
# (a tone cut where the jump left it or landed in it, or the two parts joined) and tones may
# be missing, but only when the stretches after it are the run's again and start at least
# JumpSeconds further on in the run's timeline than the device's, as a jump does; and a
# device that opened late may begin partway into the run (resumeAfterLateStart). Anything
# else (a wrong tone, a wrong length, a missing tone without a stall) fails.
# Prints what it found; exits 1 on a difference.
BEGIN { JumpSamples = 0.45 * 44100; MaxChanged = 2; LengthSlack = 4 }
FNR == NR { deviceStart[++devices] = $1; deviceLength[devices] = $2; deviceCrossings[devices] = $3; next }
{ runStart[++runs] = $1; runLength[runs] = $2; runCrossings[runs] = $3 }

function distance(a, b) { return a > b ? a - b : b - a }

function same(device, run) {
    return run <= runs && distance(deviceLength[device], runLength[run]) <= LengthSlack &&
        distance(deviceCrossings[device], runCrossings[run]) <= 1
}

# How far the run's timeline is ahead of the device's at that pair.
function offset(device, run) { return runStart[run] - deviceStart[device] }

# After a difference at device stretch FROM (run stretch AT next): where the device plays
# the run's stretches again past a jump, as RESUME_DEVICE and RESUME_RUN; 0 if nowhere.
function resumeAfterJump(from, at, lastOffset,    device, run) {
    for (device = from + 1; device <= from + MaxChanged && device <= compared; device++)
        for (run = at; run <= runs; run++)
            if (same(device, run) && (device == compared || same(device + 1, run + 1)) &&
                offset(device, run) - lastOffset >= JumpSamples) {
                RESUME_DEVICE = device
                RESUME_RUN = run
                return 1
            }
    return 0
}

# A device that opened late (its first callback after the first tones were due, on a busy
# machine) starts partway into the run, as a stall would: up to MaxChanged of its first
# stretches may be cut or joined, as long as the stretches after them are the run's again.
function resumeAfterLateStart(    device, run) {
    for (device = 2; device <= 1 + MaxChanged && device <= compared; device++)
        for (run = 1; run <= runs; run++)
            if (same(device, run) && (device == compared || same(device + 1, run + 1))) {
                RESUME_DEVICE = device
                RESUME_RUN = run
                return 1
            }
    return 0
}

function describe(device, run) {
    return "device " deviceLength[device] " samples, " deviceCrossings[device] " changes of sign; " \
        (run <= runs ? "run " runLength[run] " samples, " runCrossings[run] " changes of sign" : "the run has no more")
}

END {
    compared = devices - 1
    if (compared < 1) { print "the device played no whole tone"; exit 1 }
    run = 1
    stalls = 0
    for (device = 1; device <= compared;) {
        if (same(device, run)) {
            lastOffset = offset(device, run)
            device++
            run++
        } else if (device == 1 && resumeAfterLateStart()) {
            print "the device started late: from stretch " RESUME_DEVICE " on it plays the run's stretch " RESUME_RUN
            stalls++
            device = RESUME_DEVICE
            run = RESUME_RUN
        } else if (device > 1 && resumeAfterJump(device, run, lastOffset)) {
            print "from stretch " device ": a stall jumped over " \
                (offset(RESUME_DEVICE, RESUME_RUN) - lastOffset) / 44100 " s of the run"
            stalls++
            device = RESUME_DEVICE
            run = RESUME_RUN
        } else {
            print "stretch " device " differs: " describe(device, run)
            exit 1
        }
    }
    print compared " stretches played as the run scheduled them (stalls jumped over: " stalls ")"
}
