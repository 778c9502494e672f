// One sum of 200 locals, each given a constant: constant propagation
// substitutes each read once, however long the sum (it used to take time
// doubling with each term and did not end at 30).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int sum(void) {
  // Each local is initialised with the number in its own name, so the expected total can be worked
  // out by hand: 0 + 1 + ... + 199 = 199 * 200 / 2 = 19900. A local added, removed or given
  // another value changes that total, and the number compared in main has to change with it. The
  // locals stay plain ints, neither volatile nor assigned again, because a volatile read could not
  // be replaced by its constant and the sum would no longer exercise the substitution.
  int l0 = 0;
  int l1 = 1;
  int l2 = 2;
  int l3 = 3;
  int l4 = 4;
  int l5 = 5;
  int l6 = 6;
  int l7 = 7;
  int l8 = 8;
  int l9 = 9;
  int l10 = 10;
  int l11 = 11;
  int l12 = 12;
  int l13 = 13;
  int l14 = 14;
  int l15 = 15;
  int l16 = 16;
  int l17 = 17;
  int l18 = 18;
  int l19 = 19;
  int l20 = 20;
  int l21 = 21;
  int l22 = 22;
  int l23 = 23;
  int l24 = 24;
  int l25 = 25;
  int l26 = 26;
  int l27 = 27;
  int l28 = 28;
  int l29 = 29;
  int l30 = 30;
  int l31 = 31;
  int l32 = 32;
  int l33 = 33;
  int l34 = 34;
  int l35 = 35;
  int l36 = 36;
  int l37 = 37;
  int l38 = 38;
  int l39 = 39;
  int l40 = 40;
  int l41 = 41;
  int l42 = 42;
  int l43 = 43;
  int l44 = 44;
  int l45 = 45;
  int l46 = 46;
  int l47 = 47;
  int l48 = 48;
  int l49 = 49;
  int l50 = 50;
  int l51 = 51;
  int l52 = 52;
  int l53 = 53;
  int l54 = 54;
  int l55 = 55;
  int l56 = 56;
  int l57 = 57;
  int l58 = 58;
  int l59 = 59;
  int l60 = 60;
  int l61 = 61;
  int l62 = 62;
  int l63 = 63;
  int l64 = 64;
  int l65 = 65;
  int l66 = 66;
  int l67 = 67;
  int l68 = 68;
  int l69 = 69;
  int l70 = 70;
  int l71 = 71;
  int l72 = 72;
  int l73 = 73;
  int l74 = 74;
  int l75 = 75;
  int l76 = 76;
  int l77 = 77;
  int l78 = 78;
  int l79 = 79;
  int l80 = 80;
  int l81 = 81;
  int l82 = 82;
  int l83 = 83;
  int l84 = 84;
  int l85 = 85;
  int l86 = 86;
  int l87 = 87;
  int l88 = 88;
  int l89 = 89;
  int l90 = 90;
  int l91 = 91;
  int l92 = 92;
  int l93 = 93;
  int l94 = 94;
  int l95 = 95;
  int l96 = 96;
  int l97 = 97;
  int l98 = 98;
  int l99 = 99;
  // The first hundred locals, l0 to l99, add up to 4950; the hundred from here on add up to 100 *
  // 100 + 4950 = 14950, which together make 19900.
  int l100 = 100;
  int l101 = 101;
  int l102 = 102;
  int l103 = 103;
  int l104 = 104;
  int l105 = 105;
  int l106 = 106;
  int l107 = 107;
  int l108 = 108;
  int l109 = 109;
  int l110 = 110;
  int l111 = 111;
  int l112 = 112;
  int l113 = 113;
  int l114 = 114;
  int l115 = 115;
  int l116 = 116;
  int l117 = 117;
  int l118 = 118;
  int l119 = 119;
  int l120 = 120;
  int l121 = 121;
  int l122 = 122;
  int l123 = 123;
  int l124 = 124;
  int l125 = 125;
  int l126 = 126;
  int l127 = 127;
  int l128 = 128;
  int l129 = 129;
  int l130 = 130;
  int l131 = 131;
  int l132 = 132;
  int l133 = 133;
  int l134 = 134;
  int l135 = 135;
  int l136 = 136;
  int l137 = 137;
  int l138 = 138;
  int l139 = 139;
  int l140 = 140;
  int l141 = 141;
  int l142 = 142;
  int l143 = 143;
  int l144 = 144;
  int l145 = 145;
  int l146 = 146;
  int l147 = 147;
  int l148 = 148;
  int l149 = 149;
  int l150 = 150;
  int l151 = 151;
  int l152 = 152;
  int l153 = 153;
  int l154 = 154;
  int l155 = 155;
  int l156 = 156;
  int l157 = 157;
  int l158 = 158;
  int l159 = 159;
  int l160 = 160;
  int l161 = 161;
  int l162 = 162;
  int l163 = 163;
  int l164 = 164;
  int l165 = 165;
  int l166 = 166;
  int l167 = 167;
  int l168 = 168;
  int l169 = 169;
  int l170 = 170;
  int l171 = 171;
  int l172 = 172;
  int l173 = 173;
  int l174 = 174;
  int l175 = 175;
  int l176 = 176;
  int l177 = 177;
  int l178 = 178;
  int l179 = 179;
  int l180 = 180;
  int l181 = 181;
  int l182 = 182;
  int l183 = 183;
  int l184 = 184;
  int l185 = 185;
  int l186 = 186;
  int l187 = 187;
  int l188 = 188;
  int l189 = 189;
  int l190 = 190;
  int l191 = 191;
  int l192 = 192;
  int l193 = 193;
  int l194 = 194;
  int l195 = 195;
  int l196 = 196;
  int l197 = 197;
  int l198 = 198;
  int l199 = 199;
  // Addition groups from the left, so this is one expression nested 199 additions deep, with l0 +
  // l1 innermost and l199 added last. Splitting it into several statements would lose the length
  // that the test depends on. Each local is read once: a term left out lowers the result by its
  // own number and a repeated one raises it by the same, so reading l5 twice would give 19905.
  // Only l0 could vanish unnoticed, as it adds zero. The partial sums never fall and end at 19900,
  // far from overflowing an int.
  return l0 + l1 + l2 + l3 + l4 + l5 + l6 + l7 + l8 + l9 + l10 + l11 + l12 + l13 + l14 + l15 + l16 +
         l17 + l18 + l19 + l20 + l21 + l22 + l23 + l24 + l25 + l26 + l27 + l28 + l29 + l30 + l31 +
         l32 + l33 + l34 + l35 + l36 + l37 + l38 + l39 + l40 + l41 + l42 + l43 + l44 + l45 + l46 +
         l47 + l48 + l49 + l50 + l51 + l52 + l53 + l54 + l55 + l56 + l57 + l58 + l59 + l60 + l61 +
         l62 + l63 + l64 + l65 + l66 + l67 + l68 + l69 + l70 + l71 + l72 + l73 + l74 + l75 + l76 +
         l77 + l78 + l79 + l80 + l81 + l82 + l83 + l84 + l85 + l86 + l87 + l88 + l89 + l90 + l91 +
         l92 + l93 + l94 + l95 + l96 + l97 + l98 + l99 + l100 + l101 + l102 + l103 + l104 + l105 +
         l106 + l107 + l108 + l109 + l110 + l111 + l112 + l113 + l114 + l115 + l116 + l117 + l118 +
         l119 + l120 + l121 + l122 + l123 + l124 + l125 + l126 + l127 + l128 + l129 + l130 + l131 +
         l132 + l133 + l134 + l135 + l136 + l137 + l138 + l139 + l140 + l141 + l142 + l143 + l144 +
         l145 + l146 + l147 + l148 + l149 + l150 + l151 + l152 + l153 + l154 + l155 + l156 + l157 +
         l158 + l159 + l160 + l161 + l162 + l163 + l164 + l165 + l166 + l167 + l168 + l169 + l170 +
         l171 + l172 + l173 + l174 + l175 + l176 + l177 + l178 + l179 + l180 + l181 + l182 + l183 +
         l184 + l185 + l186 + l187 + l188 + l189 + l190 + l191 + l192 + l193 + l194 + l195 + l196 +
         l197 + l198 + l199;
}

// The sum is compared here rather than returned, since 19900 does not fit in an eight-bit exit
// status. A match gives the 42 that both RUN lines expect, and any other total gives 1.
int main(void) { return sum() == 19900 ? 42 : 1; }
