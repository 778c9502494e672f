// Two parameters that change registers with each other after the entry
// (the first arrives where the second is wanted and the other way round),
// with a third read beside them: neither is overwritten before the other
// has left the register the two share on the way.
// REQUIRES: kvnsim
// RUN: %exec 42
// RUN: %exec 42 -O0
static unsigned crc;
// Order matters: crc is multiplied by 31 before v is added, so 48 then 36 from a zero crc give 48
// * 31 + 36 = 1524. Unsigned arithmetic makes the overflow wrap.
static void fold(unsigned v) { crc = crc * 31u + v; }
static short ga0[16] = {20, -39, 75, -44, -89, -18, 70, -33, 91, -60, 95, 81, -41, 19, 88, -36};
static short ga1[8] = {-2, 9, -19, 66, -41, 61, 58, -26};
static unsigned char ga2[16] = {78,  17, 183, 23,  34,  160, 22,  41,
                                106, 32, 56,  133, 110, 142, 134, 156};
static int ga3[8] = {3, -1, 4, 1, -5, 9, 2, -6};
static short gs0 = 5u;
static double h0(double a0, unsigned a1, signed char a2, signed char a3, double a4)
{
    return a0 + a4;
}
// The argument is narrowed to unsigned char before the shift, so a p2 of -1 arrives as 255 and
// gives 127.
static unsigned char h1(unsigned char a0) { return a0 >> 1; }
static int h2(int a0, unsigned char a1) { return a0 + a1; }
static int h4(short a0, int a1, signed char a2, unsigned char a3) { return a0 - a1; }
// Holds p1 as f2 found it; the exit status depends on this alone, not on crc.
static int seen;
// The many locals and the branches below keep the three parameters in use far past the entry. With
// main's arguments both large ifs are skipped, so a run only sets up the locals, stores seen and
// folds la2.
static unsigned f2(int p0, short p1, short p2)
{
    unsigned v0 = (p2 && p2);
    unsigned short v1 = 0x7FFFFFFFu;
    unsigned short v2 = (p1 >= p0);
    // The divisor is 1 to 256, never zero; here -1 / 256 truncates to 0.
    int v3 = (p2 / ((p1 & 255) + 1));
    int v4 = 32767;
    int v5 = 32767u;
    unsigned v6 = (p2 | gs0);
    unsigned short v7 = (p1 + p1);
    unsigned v8 = ((unsigned)ga3[1] << 0);
    unsigned v9 = h1(p2);
    unsigned char v10 = 2;
    unsigned short v11 = ((unsigned)ga3[1] - p2);
    unsigned char v12 = 7;
    unsigned v13 = 16;
    unsigned v14 = (-1);
    unsigned v15 = 0x7FFFFFFFu;
    // Masking with 15 keeps each index inside 16 elements, even for negative values. Here ga0[75 &
    // 15] is ga0[11] = 81, and (20 ^ -1) & 15 is 11, so ga2[11] = 133 and the product is 10773.
    int v16 = (ga0[(ga0[2]) & 15] * ga2[((ga0[((~p1)) & 15] ^ p2)) & 15]);
    unsigned v17 = (-128);
    unsigned short v18 = (p1 / ((p1 & 255) + 1));
    unsigned v19 = (0.1 != 1.0);
    int v20 = (0.5 != 0.25);
    short v21 = 16u;
    int v22 = 31;
    // Elements without an initializer are zero, in la1 and la2 too; the test on la1[6] further
    // down relies on that.
    unsigned la0[16] = {68, 2, 126, 86, 40};
    short la1[16] = {70, 51, 121};
    int la2[8] = {48, 36, 60, 33};
    unsigned s_unsigned = 0;
    int i0 = 0, i1 = 0, i2 = 0, i3 = 0;
    // p0 is 1 and p2 is -1 in main's call, so p1 read from either one's register would not store
    // 32767.
    seen = p1;
    // v6 is 0xFFFFFFFF, not -128, so the left side is 0; 32767 >> 31 is 0 as well, and 0 < 0 skips
    // the whole block.
    if (((v6 == (-128)) * (~v2)) < ((v4 >> (v15 & 31)) / 3)) {
        if ((la0[((3u * v5)) & 15] + (v12 - 16)) <= (v14 ^ (v3 & v20))) {
            if (((unsigned)(~ga2[(((unsigned)p2 << (gs0 & 31))) & 15]))) {
                for (i0 = 14; i0 >= 0; i0--) {
                    gs0 += (unsigned)((v3 | v11) ^ (v1 % 3));
                    ga3[(la1[i0 + 1]) & 7] ^= (((int)v19) % 1000);
                    // i0 runs from 14 down to 0, so none of the case values can match and default
                    // is taken on each pass.
                    switch ((int)i0) {
                    case -7:
                        fold((unsigned)v12);
                    case 4096:
                        v9 = v11-- ^ v22;
                        break;
                    case 65535:
                        la0[i0] -= (unsigned)v16;
                        break;
                    case 65536:
                        v8 = (((unsigned)(v5 >> (la2[(((unsigned)31 + la2[1])) & 7] & 31)) +
                               (ga2[(((-0.375) > 3.0)) & 15] == (-1))) |
                              v19);
                        break;
                    default:
                        ga3[((v14 * p0)) & 7] = (((unsigned)(v10 / 5) - v15) << 7);
                        ga2[i0 + 1] = (((v12 ? v18 : v18) + i0) % 100);
                        break;
                    }
                }
                if ((p1 | (7u ^ la2[(((unsigned)p2 + v4)) & 7]))) {
                    v3 = v12;
                    v6 ^= (v8 << ((gs0 >= la1[7]) & 31));
                } else {
                    v17 = (((int)((-1.5) - 1.0)) +
                           (((unsigned)gs0 * la0[(v14)&15]) <=
                            ((unsigned)la1[((1024.0 <= 0.5)) & 15] << (v13 & 31))));
                    if (v16 <= 32767) {
                        v2 =
                            ((unsigned)h4(
                                 la0[((v17 << ((-100000) & 31))) & 15], (v0 | v19),
                                 ((v15 > v20) ? (la0[0] ^ v12) : (p0 | 255)),
                                 (((int)h0((((double)la2[(la0[(((unsigned short)v18)) & 15]) & 7]) *
                                            3.814697265625e-06),
                                           la0[(123456) & 15], 100, v16, 100.0)) |
                                  v9)) ^
                             (h1(v9) - ((-1.5) != 7.75)));
                    } else if (((unsigned)h2(
                                    v16, la1[((v17 || la1[(((unsigned)v21 - v15)) & 15])) & 15]) -
                                (v7 + gs0))) {
                        ga0[((gs0 | v18)) & 15] ^= h1(v8);
                    } else {
                        s_unsigned = v13;
                        v13 = v15;
                        v15 = s_unsigned;
                    }
                    p0 *= (unsigned)v20;
                }
            }
        } else if (gs0 <= ((0x7FFFFFFFu ? 32767 : la1[(h1(v18)) & 15]) | (~v22))) {
            switch ((int)(((unsigned)v4 + v11) != v15)) {
            }
        }
    }
    // la1[6] is 0, so the product is 0 and cannot equal -7 converted to unsigned.
    if (((unsigned)la1[6] * (v18 ? v10 : v16)) == (-7)) {
        {
            short t4 = v14;
            short t5 = ((unsigned)5 + (la0[((v6 << 16)) & 15] & v4));
            signed char t6 = ((unsigned)15 + v15);
            fold((unsigned)v13);
            for (i0 = 0; i0 < 2; i0++) {
                v13 = ((unsigned)h1((v6 && (v21 + v21))) ^ v5);
                v0 = ((((unsigned)ga3[i0] << (t4 & 31)) - (v17 ^ v12)) -
                      (((v12 ? p2 : t6) ? 0.1 : (-1.5)) <= 0.1));
            }
            for (i0 = 0; i0 < 5; i0++) {
            }
            switch ((int)(-32768)) {
            default:
                for (i0 = 1; i0 <= 18; i0 += 2) {
                    v14++;
                    for (i1 = 0; i1 < 7; i1++) {
                        ga3[((t4 >= v5)) & 7] -= v13;
                        v13 -= ((unsigned)(v5 & 32767) - ((unsigned)v4 + 15));
                    }
                    if (((v9 < ga3[5]) * (la1[(((int)3.0)) & 15] - i0))) {
                        // Neither division can be by zero: the first divisor has its low bit set,
                        // the second is 1 or 2.
                        ga1[((v1 | ga0[(((unsigned)5)) & 15])) & 7] =
                            (((unsigned)p0 / (((unsigned)v18 << (v14 & 31)) | 1u)) /
                             (((((-100000) >> (p2 & 31)) - (~i0)) & 1) + 1));
                    }
                }
            }
        }
    }
    // The four trailing zeros of la2 still count, as each multiplies crc by 31.
    for (i0 = 0; i0 < 8; i0++)
        fold((unsigned)la2[i0]);
    return crc;
}
int main(void)
{
    // f2 has finished its folds and returned crc before this call adds it, so the result is crc *
    // 31 + crc, or crc * 32 modulo 2 to the 32nd.
    fold(f2(1, 32767, -1));
    return seen == 32767 ? 42 : 1;
}
