// A label at the head of a loop may take a value in the form its jumps leave
// it in, a frame address made again where it is read, when no other value
// holds that place there; the check counted the other frame addresses that
// the label takes as constants as holding it, the label kept a register that
// was busy on the branch back, and the compile stopped with S307 (jump
// leaves a value elsewhere than its label takes it) at -O.  csmith
// --no-longlong --no-structs --no-arrays seed 4155 reduced: func_44 is only
// compiled (its many locals, the unused ones among them, are what make it
// allocate so), main returns 0.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned int uint32_t;
// Arguments reach these helpers by value, so an assignment nested in an argument has stored its
// result before the helper's body runs. The long expressions in func_44 rely on this.
static int32_t add32(int32_t a, int32_t b) { return a + b; }
// The sum is made as an int and cut to eight bits on return: 255 and 2 give 1, not 257.
static uint8_t addu8(uint8_t a, uint8_t b) { return a + b; }
static int16_t shr16(int16_t a, int b) { return a >> b; }
static int8_t shr8(int8_t a, int b) { return a >> b; }
// A constant above the signed range is converted on the way in: 0xD1E2 arrives as -11806, so
// sub16(1, 0xD1E2) gives 11807.
static int16_t sub16(int16_t a, int16_t b) { return a - b; }
static int16_t neg16(int16_t a) { return -a; }
// The members share storage, so a store through a pointer to f0 changes what f3 reads, and the
// other way round. func_44 takes both kinds of pointer to g_2312, g_1631, g_2453 and g_2919. A
// braced initialiser sets f0, the first member.
union U0 {
    uint16_t f0;
    int32_t f3;
};
static int32_t g_7 = 1u;
static volatile int32_t g_19 = 0xC56E700D;
static volatile int32_t *g_80 = &g_19;
static uint8_t g_87 = 0U;
// f0 starts nonzero and func_44 never stores to this union, so the test before the goto is true
// wherever control gets to it.
static union U0 g_103 = {65535U};
static int8_t g_118 = 0xAD;
static int16_t g_132 = 1u;
static union U0 *g_146 = &g_103;
static uint8_t g_151 = 3U;
static uint32_t g_202 = 4294967295U;
// The pointers on the way are volatile as well as the int at the end: a store through **g_487 has
// to load g_487, then g_80, and then write g_19, with none of these accesses dropped or merged.
static volatile int32_t * volatile * volatile g_487 = &g_80;
static int32_t g_643 = 1u;
static union U0 g_661 = {65535U};
static int16_t g_858 = 0x5528;
static uint8_t *g_865 = (void*)0;
static union U0 g_866 = {65527U};
static uint32_t g_941 = 4294967295U;
static int8_t *g_1335 = &g_118;
// Two steps lead to g_118: **g_1334 goes through g_1335 and reads or writes that byte.
static int8_t **g_1334 = &g_1335;
static int8_t *** volatile g_1333 = &g_1334;
static union U0 g_1577 = {65535U};
static union U0 g_1631 = {0xD67E};
static union U0 g_2039 = {8U};
static union U0 g_2040 = {0xEB8F};
static union U0 ***g_2072 = (void*)0;
static union U0 g_2077 = {65535U};
static union U0 g_2268 = {0U};
static union U0 g_2312 = {5U};
static union U0 g_2453 = {0U};
static union U0 g_2479 = {0x59F6};
static union U0 g_2919 = {0x2268};
static uint8_t ****g_2929 = (void*)0;
static int8_t *** volatile *g_2965 = (void*)0;
static int8_t *** volatile ** volatile g_2964 = &g_2965;
static const union U0 g_3078 = {0xACE7};
static const union U0 g_4056 = {0xFF2B};
static volatile union U0 g_4073 = {65535U};
static int32_t func_44(void)
{
    uint32_t l_2597 = 2U;
    // l_2598 holds the address of l_2599, itself a local, so l_2599 needs a place in the frame for
    // as long as that address is in use.
    uint8_t **l_2599 = &g_865, ***l_2598 = &l_2599;
    int32_t l_2628 = 0x7C681161, l_2630 = 0x77FC7B98, l_2671 = 0x81CEDF7D, l_2710 = 1u, l_2738 = 1,
        l_2768 = 1u, l_2776 = 1u, l_2796 = 1u, l_2819 = 0;
    int8_t l_2973 = 0x16;
    uint32_t l_3185 = 0xB43B2102, l_3319 = 0x6088C65B, l_4082 = 0x8CE14EAC;
    int32_t l_4084 = 0xF2371835;
    int16_t l_2604 = 1u;
    uint16_t *l_2605 = &g_2312.f0;
    uint32_t *l_2608 = &g_941;
    int32_t l_2609 = 1u, l_2610 = 1;
    uint32_t *l_2619 = &g_202;
    uint8_t *l_2620 = &g_87;
    // l_2604 is changed through this pointer only, so a value of l_2604 kept in a register has to
    // follow the stores made through *l_2621.
    int16_t *l_2621 = &l_2604;
    int32_t l_2653 = 0x71693D6E, l_2676 = 0x72454C5B, l_2689 = 4, l_2695 = 1u, l_2733 = 0x2DA338DC,
        l_2765 = 1u, l_2800 = 0, l_2805 = 0x28FDAABA, l_2811 = 0x205694E7, l_2813 = 0xBC127D54,
        l_2857 = 1, l_2861 = 0x04E8FA68, l_2874 = 1u, l_2898 = 0x30288C28, l_2905 = 0x3A5E4028,
        l_2908 = 0x5C371245;
    int8_t l_2937 = 1u;
    const int8_t *l_2955 = &l_2937, **l_2954 = &l_2955, ***l_2953 = &l_2954;
    uint32_t l_3297 = 0x2F129ADD;
    const union U0 *l_3315 = (void*)0;
    const union U0 ** const l_3314 = &l_3315;
    // l_4021 and l_4036 are two names for l_2811. The last condition of the function reads it
    // through one and stores it through the other; the read comes first because it is part of the
    // value being stored.
    int32_t *l_3976 = &l_2874, *l_3985 = &l_2689, *l_3991 = &l_2813, *l_3992 = &l_2710, *l_3995 = &l_2898,
        *l_4003 = &g_7, *l_4004 = &l_2776, *l_4021 = &l_2811, *l_4036 = &l_2811;
    int16_t *l_4085 = &g_132;
// The declarations above lie before the label, so a jump back here keeps the current values of
// those locals. Locals of the blocks below are initialised again when their block is entered,
// l_2998 to 1 for example.
lbl_3957:
    // The comma drops the 1 just stored in g_202 and passes on 0, which goes to g_87 and then to
    // l_2604. The condition is that 0, so the block of declarations under it is skipped.
    if ((*l_2621) = ((*l_2620) = (((*l_2619) = 1u) , 0U)))
    {
        // These pointers are given addresses of locals and globals, but nothing is read or written
        // through them.
        int32_t *l_2635 = &l_2628, *l_2636 = &l_2628, *l_2637 = (void*)0, *l_2638 = &g_1631.f3,
            *l_2639 = (void*)0, *l_2640 = &g_2040.f3, *l_2641 = &l_2610, l_2642 = 0x9CB9A865, l_2643 = 0,
            *l_2644 = &l_2628, *l_2645 = &l_2609, *l_2646 = &g_2039.f3, *l_2647 = &g_2077.f3,
            *l_2648 = &g_2039.f3, *l_2649 = &g_2479.f3, *l_2650 = (void*)0, *l_2651 = &l_2628,
            *l_2652 = (void*)0, l_2654 = 1u, *l_2656 = &l_2609, *l_2657 = &g_7, *l_2658 = &g_2268.f3,
            l_2659 = 0x5FFEE66C, l_2660 = 0x9C7B5608, *l_2661 = &g_2312.f3, *l_2662 = (void*)0,
            *l_2663 = &l_2654, *l_2664 = &g_2479.f3, *l_2665 = &l_2609, *l_2666 = (void*)0,
            *l_2667 = &l_2628, *l_2668 = &g_103.f3, *l_2670 = &g_1631.f3, *l_2672 = (void*)0,
            *l_2673 = &g_2039.f3, *l_2674 = &l_2671, *l_2675 = &g_2268.f3, *l_2677 = (void*)0,
            *l_2678 = (void*)0, *l_2679 = &g_2039.f3, *l_2680 = &l_2654, l_2681 = 0xA23380C9,
            *l_2682 = &g_2453.f3, l_2683 = 0xDA39E92D, *l_2684 = &l_2676, *l_2685 = &g_7,
            *l_2686 = (void*)0, *l_2687 = &g_2039.f3, *l_2688 = &l_2676, *l_2690 = &l_2681, l_2720 = 1u,
            *l_2721 = &l_2659, *l_2722 = &g_2479.f3, *l_2735 = &l_2695, *l_2736 = &l_2659,
            *l_2737 = &g_2268.f3, *l_2739 = (void*)0, *l_2740 = &g_2312.f3, *l_2741 = &l_2609,
            *l_2742 = &g_2077.f3, *l_2743 = &g_2312.f3, *l_2745 = (void*)0, *l_2747 = &g_1631.f3,
            *l_2748 = &g_2077.f3, *l_2749 = (void*)0, *l_2750 = &l_2609, *l_2751 = &l_2654,
            *l_2752 = &l_2681, *l_2753 = &g_7, l_2754 = 8, *l_2755 = (void*)0, l_2756 = 0xE6CE4569,
            *l_2757 = (void*)0, *l_2758 = &g_103.f3, *l_2759 = &l_2689, *l_2760 = (void*)0,
            *l_2761 = &l_2676, l_2762 = 1u, *l_2763 = &l_2676, *l_2766 = &g_1577.f3, *l_2769 = &l_2671,
            *l_2770 = &g_7, *l_2771 = &l_2733, *l_2772 = (void*)0, *l_2787 = &l_2653,
            *l_2788 = &g_2479.f3, l_2789 = 0x95F75630, *l_2790 = &g_103.f3, *l_2791 = &l_2776,
            *l_2792 = &l_2628, l_2793 = 1u, *l_2794 = (void*)0, l_2795 = 3, *l_2797 = &l_2676,
            *l_2798 = (void*)0, *l_2801 = &l_2609, *l_2906 = &l_2610, *l_2909 = &l_2733,
            *l_2910 = &l_2861;
    }
    {
        // This block is not an else arm: it runs whatever the test at the label gave.
        uint8_t ****l_2927 = &l_2598;
        const int32_t l_2938 = 1u;
        uint32_t l_2939 = 0x477DD011;
        uint8_t l_2940 = 1U;
        int32_t l_2998 = 1u;
        int16_t l_2999 = 0xD4AD;
        int32_t l_3034 = 1, *l_3081 = &g_643;
        uint32_t l_3216 = 0U;
        union U0 * const ***l_3329 = (void*)0;
        int8_t *** const l_3366 = (void*)0;
        int32_t l_3669 = 1u, l_3733 = 1u, l_3786 = 1u, l_3788 = 1u, l_3789 = 3, l_3815 = 0x5EED48CF,
            l_3855 = 1u, l_3922 = 1u;
        uint8_t l_3936 = 0U;
        int8_t ***l_3942 = (void*)0;
        union U0 ****l_3952 = &g_2072;
        // One round only: g_858 starts at 0 and the step sets it to 1, which ends the loop.
        for (g_858 = 0; (g_858 != 1u); g_858 = 1u)
        {
            int16_t l_2921 = 0x6DC8;
            const int8_t ****l_2956 = &l_2953;
            int8_t l_2959 = 0;
            int32_t *l_2960 = &l_2819, l_3046 = 0xBDB089DD;
            // neg16(1) is -1 and its complement is 0, so the store through g_2964 is skipped. The
            // if governs that one statement; the block after it is entered either way.
            if ( (~(neg16(1u))))
            (*g_2964) = &g_1333;
            {
                uint8_t l_2968 = 0xF7;
                int32_t *l_2990 = (void*)0, *l_2991 = &g_2312.f3, *l_2992 = &l_2609, *l_3000 = &l_2813,
                    *l_3001 = &l_2630, *l_3002 = &l_2689, *l_3003 = &l_2905, *l_3004 = &l_2768,
                    *l_3005 = &g_866.f3, *l_3006 = (void*)0, *l_3007 = &g_1631.f3, *l_3008 = &g_2453.f3,
                    *l_3009 = &l_2765, *l_3010 = &g_2077.f3, *l_3011 = &l_2857, *l_3012 = (void*)0,
                    l_3013 = 1u, *l_3015 = &g_866.f3, *l_3016 = &g_7, *l_3017 = &g_2453.f3,
                    *l_3018 = &g_2040.f3, *l_3019 = &l_2811, *l_3020 = &l_2805, *l_3021 = &g_2077.f3,
                    *l_3022 = &g_1631.f3, *l_3023 = &l_2898, *l_3024 = &l_2805, *l_3025 = &l_2898,
                    *l_3026 = &g_103.f3, *l_3027 = &g_1577.f3, *l_3028 = &g_103.f3, *l_3029 = &l_2630,
                    *l_3030 = &g_2453.f3, *l_3031 = &l_2695, *l_3032 = &l_2671, *l_3033 = &g_2919.f3,
                    *l_3035 = &g_2268.f3, *l_3036 = (void*)0, *l_3037 = (void*)0, *l_3038 = &g_2268.f3,
                    *l_3039 = (void*)0, *l_3040 = (void*)0, *l_3041 = &g_2040.f3, l_3042 = 0x1E7FA812,
                    *l_3043 = &l_2874, *l_3044 = (void*)0, *l_3045 = &l_2689, *l_3047 = &l_2874,
                    *l_3048 = &l_2710, *l_3049 = &l_2710, *l_3050 = &l_2908, *l_3051 = &g_1577.f3,
                    *l_3052 = &l_2908, *l_3053 = &l_2800, *l_3054 = &l_2768, *l_3055 = &g_2039.f3,
                    *l_3056 = (void*)0, *l_3057 = (void*)0, *l_3058 = &g_2479.f3, *l_3059 = &g_661.f3,
                    *l_3060 = &l_2819, l_3061 = 0x409310DD, *l_3062 = &l_2805, *l_3063 = &g_661.f3,
                    *l_3064 = &l_2857, *l_3065 = &l_2905, *l_3066 = &l_2800, *l_3067 = &l_2676,
                    *l_3068 = &g_2040.f3;
            }
        }
        // l_2738 stays 1, since 1 & 0xFD0F is 1. The result of sub16 and its negation are dropped
        // by the comma, and 4294967286U becomes -10 in l_2998 and then in l_2676.
        l_2676 = (l_2998 = (g_3078 , ((!( (sub16((+(l_2738 &= 0xFD0F)), 0xD1E2)))) , 4294967286U)));
        {
            uint32_t l_3106 = 0x020F6053;
            int32_t ** const *l_3135 = (void*)0;
            int32_t l_3122 = 1;
            uint8_t l_3136 = 8U;
            int32_t l_3137 = 8;
            int16_t l_3155 = 0x2738;
        }
        {
            int32_t l_3173 = 0xF974EC7E;
            uint8_t **** const *l_3175 = &g_2929;
            int32_t l_3195 = 1u;
            // l_3198 holds the address of g_146 and l_3314 that of the local l_3315, so comparing
            // them for inequality gives 1.
            union U0 ** const l_3198 = &g_146;
            int8_t **l_3213 = &g_1335;
            int16_t l_3214 = 0;
            const int32_t *** const l_3224 = (void*)0;
            uint32_t l_3261 = 4294967295U;
            int32_t l_3355 = 0xBC5D27A2;
            // One round: l_2973 goes from 1 to 0.
            for (l_2973 = 1; (l_2973); --l_2973)
            {
                uint8_t *l_3176 = &g_151;
                int32_t l_3184 = 0;
                uint32_t l_3172 = 4294967295U;
                int32_t l_3174 = 1u;
                int16_t *l_3192 = &l_2604;
                int32_t l_3206 = 0x8E178568;
            }
            {
                uint32_t *l_3245 = &l_3185;
                uint16_t *l_3252 = &g_1631.f0;
                int32_t l_3253 = 0x0E6E4D2F;
                union U0 **l_3254 = &g_146;
                uint8_t ** const *l_3276 = &l_2599;
                int32_t l_3255 = 0xD97E6160, *l_3256 = (void*)0, *l_3257 = &l_2908, *l_3258 = &l_2805,
                    *l_3259 = &l_2676;
                uint16_t l_3269 = 0x2893;
            }
            // The start value is also the condition, so with 0 the body is not entered. The body
            // still gives the function a path back to lbl_3957 from inside nested blocks.
            for (l_3261 = 0; (l_3261); l_3261 = 1u)
            {
                uint32_t l_3298 = 7U;
                const uint16_t *l_3317 = &g_2453.f0;
                int32_t *l_3320 = &l_2874, *l_3321 = &l_2653;
                uint8_t *****l_3324 = (void*)0;
                // Counts 15 rounds, 0 to 14, when control gets here; l_2796 is declared outside
                // the label's loop and is left at 15.
                for (l_2796 = 0; (l_2796 != 15); l_2796++)
                {
                    uint32_t l_3316 = 8U;
                    // In the statement below, l_3297 is nonzero, so || stops there: the increment
                    // of g_2312.f0 and the stores to g_2919.f0, l_2604 and g_118 are skipped. What
                    // remains is l_3173 ^= 1 and the volatile store to g_19.
                    uint16_t *l_3318 = &g_2919.f0;
                    (**g_487) = ((~(l_3173 ^= (1u , ((l_3297) || (~((*l_3318) ^= ((++(*l_2605)) && (((*l_2621) = (1u , ((add32(((**g_1334) &= (l_3198 != l_3314)), l_2597)) , l_3298))) , l_3317)))))))) | l_3319);
                }
                {
                    uint8_t l_3330 = 0x1A;
                }
                // The only jump to lbl_3957. It leaves the loop and its enclosing blocks at once,
                // so the values the label needs must be in place on this branch as well as on
                // entry from above.
                if (g_103.f0)
                goto lbl_3957;
            }
        }
    }
    // Commas drop the nested result, so shr16 gets l_4082 cut to 16 bits (0x4EAC); the rest is
    // there for its stores. From the inside out: l_2604 becomes 0 ^ 4 = 4, shr8(4, 1) is 2, g_87
    // stays 0, and l_2776 == 0 is false. The addu8 result is dropped for 1, so g_7, l_2811 and
    // g_132 end as 1; its negation puts 0 in g_941, and l_2874 and l_2813 end as 1. The loop under
    // the if has a constant condition and no exit; addu8 wraps its counter from 255 to 1.
    if (shr16((((((*l_3991) = ((*l_3976) |= (1u , ((*l_2608) = (g_4056 , (!((*l_4085) &= ((*l_4021) = ((*l_4003) &= ((addu8(((*l_4004) == ((*l_2620) &= (g_4073 , (shr8(((*l_2621) ^= (*l_3985)), (*l_3992)))))), (*l_4036))) , 1u)))))))))) , g_151) , 1u) , l_4082), (*l_3995)))
    for (l_4084 = 15; 1u; l_4084 = addu8(l_4084, 2))
    {
    }
}
// func_44 is not called, so the exit status does not depend on the values traced in it.
int main(void)
{
    return 0;
}
