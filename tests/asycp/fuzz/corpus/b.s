# 12 "a.s"
1: jc 1b, cc_nz
 .float -1.5e3
 .bcd -123
 dst+1 UGT 017 / 0b101
