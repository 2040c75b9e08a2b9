# Reads samples as sox's "dat" text and prints each stretch that sounds as "start length
# crossings", in samples; crossings counts the changes of sign within it, which tell its
# pitch. A stretch ends after more than a millisecond of silence, so the quiet middle of a
# wave's swing never splits one.
/^;/ { next }
{
    level = $2 < 0 ? -$2 : $2
    if (level > 0.01) {
        sign = $2 < 0 ? -1 : 1
        if (!sounding) { sounding = 1; start = n; crossings = 0 }
        else if (sign != lastSign) crossings++
        lastSign = sign
        last = n
    } else if (sounding && n - last > 44) {
        print start, last - start + 1, crossings
        sounding = 0
    }
    n++
}
END { if (sounding) print start, last - start + 1, crossings }
