; Every instruction form of the Korvane description: one statement each,
; with the bytes the object module gets (read back by the format reader,
; most significant byte first).  The first statements are the worked
; examples of the instruction table, checked against values worked out by
; hand; the rest follow the forms in the order of the description.
; RUN: %askvn -FPU -o %t.obj %s
; RUN: %python %S/Inputs/vxof.py %t.obj | FileCheck %s
; CHECK: SB 1
; CHECK-NEXT: AS P1 = R1
	.sdecl	"code",CODE
	.sect	"code"
; Example 1: the form of ABS and MOV.
	abs	d1,d2                     ; CHECK-NEXT: LD 11 C0 20 0B
	mov32	d0,d7                   ; CHECK-NEXT: LD 01 F0 70 0B
; Example 2: the 16-bit ADD with d15.
	add16	d15,d3,d4               ; CHECK-NEXT: LD 43 1A
; Example 3: LD.A and LEA with an optional offset (sub-form of 14 bits).
	ld.a	a3,[sp]8                 ; CHECK-NEXT: LD 09 88 A3 09
	lea	a2,[a4]                   ; CHECK-NEXT: LD 0A 00 42 49
; Example 4: CALL with a 24-bit displacement, halved (0x1000 bytes ahead).
	call32	*+0x1000               ; CHECK-NEXT: LD 08 00 00 6D
; Example 5: the 16-bit LD.W with post-increment.
	ld16.w	d3,[a2+]               ; CHECK-NEXT: LD 23 44
; One statement per form, named as in the description.
	abs32	d1,d2                    ; abs          CHECK-NEXT: LD 11 C0 20 0B
	clo32	d1,d2                    ; rr           CHECK-NEXT: LD 10 00 20 0B
	ftoi32	d1,d2                   ; rr_fpu       CHECK-NEXT: LD 10 B0 20 0B
	absdif32	d1,d2,d3              ; rrr          CHECK-NEXT: LD 11 30 32 0B
	cmp32.f	d1,d2,d3               ; rrr_fpu      CHECK-NEXT: LD 17 40 32 0B
	add32.f	d1,d2,d3               ; rrr_fadd     CHECK-NEXT: LD 17 E0 32 0B
	updfl32	d1                     ; r_fpu        CHECK-NEXT: LD 08 00 01 0B
	tlbdemap32	d1                  ; r_d          CHECK-NEXT: LD 08 10 01 0B
	tlbmap32	e2                    ; r_e          CHECK-NEXT: LD 08 40 02 0B
	mul32	e2,d2,d3                 ; mul_e        CHECK-NEXT: LD 28 50 32 0B
	dvinit32	e2,d2,d3              ; dvinit       CHECK-NEXT: LD 28 70 32 0B
	dvstep32	e2,e4,d3              ; dvstep       CHECK-NEXT: LD 28 D0 34 0B
	bsplit32	e2,d2                 ; bsplit       CHECK-NEXT: LD 29 40 02 0B
	pack32	d1,e4,d3                ; pack         CHECK-NEXT: LD 19 60 34 0B
	add32.a	a1,a2,a3               ; aaa          CHECK-NEXT: LD 19 70 32 0B
	eq32.a	d1,a2,a3                ; daa          CHECK-NEXT: LD 19 90 32 0B
	eqz32.a	d1,a2                  ; da           CHECK-NEXT: LD 19 D0 02 0B
	mov32.a	a1,d2                  ; ad           CHECK-NEXT: LD 1A 00 20 0B
	mov32.aa	a1,a2                 ; aa           CHECK-NEXT: LD 1A 10 20 0B
	addsc32.a	a1,a2,d3,#1          ; addsc        CHECK-NEXT: LD 10 01 23 2B
	addsc32.at	a1,a2,d3            ; addsc_at     CHECK-NEXT: LD 10 10 23 2B
	nop32                          ; sys          CHECK-NEXT: LD 00 20 00 2B
	bisr32	#300                    ; c9           CHECK-NEXT: LD 01 21 2C 2B
	calli32	a1                     ; ind          CHECK-NEXT: LD 01 40 01 2B
	absdif32	d1,d2,#-100           ; rc           CHECK-NEXT: LD 10 19 C2 0F
	adds32.u	d1,d2,#300            ; rcu          CHECK-NEXT: LD 14 F2 C2 0F
	mul32	e2,d2,#-100              ; mul_ec       CHECK-NEXT: LD 27 D9 C2 0F
	madd32	d1,d2,d3,d4             ; rrrr         CHECK-NEXT: LD 12 00 43 13
	madd32.f	d1,d2,d3,d4           ; rrrr_f       CHECK-NEXT: LD 12 2C 43 13
	madd32	e2,e4,d3,d4             ; eedd         CHECK-NEXT: LD 24 34 43 13
	madd32.q	d1,d2,d3,d4,#1        ; rrrrn        CHECK-NEXT: LD 12 55 43 13
	madd32.q	e2,e4,d3,d4,#1        ; eeddn        CHECK-NEXT: LD 24 75 43 13
	madd32.h	e2,e4,d3,d4ul,#1      ; eedhn        CHECK-NEXT: LD 24 0D 43 33
	msubadr32.h	e2,e4,d3,d4ul,#1   ; eedhn2       CHECK-NEXT: LD 24 0D 43 53
	mul32.h	e2,d2,d3ul,#1          ; mulh_e       CHECK-NEXT: LD 20 8D 32 53
	mulr32.h	d1,d2,d3ul,#1         ; mulh_d       CHECK-NEXT: LD 10 BD 32 53
	mul32.q	d1,d2,d3,#1            ; mulq         CHECK-NEXT: LD 10 C1 32 53
	mul32.q	e2,d2,d3,#1            ; mulq_e       CHECK-NEXT: LD 20 E1 32 53
	mul32.q	d1,d2ul,d3ul,#1        ; mulq_hh      CHECK-NEXT: LD 13 0D 32 0D
	madd32.q	d1,d2,d3ul,d4ul,#1    ; maddq_hh     CHECK-NEXT: LD 12 3D 43 11
	maddr32.q	d1,d2,d3ul,d4ul,#1   ; maddrq_hh    CHECK-NEXT: LD 12 3D 43 21
	madd32.q	e2,e4,d3ul,d4ul,#1    ; maddq_ehh    CHECK-NEXT: LD 24 3D 43 91
	cadd32	d1,d2,d3,#-100          ; rrrc         CHECK-NEXT: LD 12 19 C3 17
	dextr32	d1,d2,d3,#9            ; dextr_c      CHECK-NEXT: LD 13 C0 92 17
	and.and32.t	d1,d2:9,d3:9       ; bit0         CHECK-NEXT: LD 14 89 32 19
	and32.t	d1,d2:9,d3:9           ; bit1         CHECK-NEXT: LD 14 89 32 39
	or.and32.t	d1,d2:9,d3:9        ; bit2         CHECK-NEXT: LD 14 89 32 59
	or32.t	d1,d2:9,d3:9            ; bit3         CHECK-NEXT: LD 14 89 32 79
	sh.nand32.t	d1,d2:9,d3:9       ; bit4         CHECK-NEXT: LD 14 89 32 99
	sh.xnor32.t	d1,d2:9,d3:9       ; bit5         CHECK-NEXT: LD 14 89 32 B9
	ins32.t	d1,d2:9,d3:9           ; bit6         CHECK-NEXT: LD 14 89 32 D9
	extr32	d1,d2,#9,#9             ; extr         CHECK-NEXT: LD 14 89 02 1B
	extr32	d1,d2,e6                ; extr_e       CHECK-NEXT: LD 10 40 62 1B
	insert32	d1,d2,d3,#9,#9        ; insert       CHECK-NEXT: LD 14 89 32 3B
	insert32	d1,d2,#5,#9,#9        ; insert_c     CHECK-NEXT: LD 14 C9 52 3B
	imask32	e2,d2,#9,#9            ; imask        CHECK-NEXT: LD 24 89 20 5B
	imask32	e2,#5,#9,#9            ; imask_c      CHECK-NEXT: LD 24 A9 50 5B
	mov32	d1,#-1000                ; movc         CHECK-NEXT: LD 1F C1 80 1F
	mov32.u	d1,#0x1234             ; movu         CHECK-NEXT: LD 11 23 40 3F
	movh32	d1,#0x1234              ; movh         CHECK-NEXT: LD 11 23 40 5F
	movh32.a	a1,#0x1234            ; movha        CHECK-NEXT: LD 11 23 40 7F
	addi32	d1,d2,#-1000            ; addi         CHECK-NEXT: LD 1F C1 82 9F
	addih32	d1,d2,#0x1234          ; addih        CHECK-NEXT: LD 11 23 42 BF
	addih32.a	a1,a2,#0x1234        ; addiha       CHECK-NEXT: LD 11 23 42 DF
	mfcr32	d1,#0x1234              ; mfcr         CHECK-NEXT: LD 11 23 40 FF
	mtcr32	#0x1234,d1              ; mtcr         CHECK-NEXT: LD 11 23 40 23
	jeq32	d1,d2,*+0x100            ; jdd          CHECK-NEXT: LD 00 80 21 61
	jeq32	d1,#-3,*+0x100           ; jdc          CHECK-NEXT: LD 00 80 D1 63
	jge32	d1,d2,*+0x100            ; jgdd         CHECK-NEXT: LD 00 80 21 65
	jge32	d1,#-3,*+0x100           ; jgdc         CHECK-NEXT: LD 00 80 D1 67
	jge32.u	d1,d2,*+0x100          ; jgudd        CHECK-NEXT: LD 00 80 21 69
	jge32.u	d1,#5,*+0x100          ; jgudc        CHECK-NEXT: LD 00 80 51 6B
	jeq32.a	a1,a2,*+0x100          ; jaa          CHECK-NEXT: LD 00 80 21 71
	jz32.a	a1,*+0x100              ; jza          CHECK-NEXT: LD 00 80 01 73
	jned32	d1,d2,*+0x100           ; jned         CHECK-NEXT: LD 00 80 21 75
	jned32	d1,#-3,*+0x100          ; jnedc        CHECK-NEXT: LD 00 80 D1 77
	jz32.t	d1:9,*+0x100            ; jzt          CHECK-NEXT: LD 01 00 91 7B
	loop32	a1,*+0x100              ; loop         CHECK-NEXT: LD 00 80 01 7D
	loopu32	*+0x100                ; loopu        CHECK-NEXT: LD 80 80 00 7D
	jz	d1,*+0x100                  ; jz           CHECK-NEXT: LD 00 80 01 81
	call32	*+0x1000                ; call         CHECK-NEXT: LD 08 00 00 6D
	calla32	0x80001000             ; calla        CHECK-NEXT: LD 80 08 00 8D
	callg32	*+0x200                ; callg        CHECK-NEXT: LD 00 01 00 41
	ld32.a	a1,[a2]-8               ; lda          CHECK-NEXT: LD F9 B8 21 09
	ld32.b	d1,[a2]-8               ; ld           CHECK-NEXT: LD F0 78 21 09
	ld32.d	e2,[a2]-8               ; ldd          CHECK-NEXT: LD F2 38 22 09
	ld32.da	a2/a3,[a2]-8           ; ldda         CHECK-NEXT: LD F2 78 22 09
	st32.b	[a1]-8,d2               ; st           CHECK-NEXT: LD F0 78 12 49
	st32.a	[a1]-8,a2               ; sta          CHECK-NEXT: LD F1 78 12 49
	st32.da	[a1]-8,a4/a5           ; stda         CHECK-NEXT: LD F1 B8 14 49
	st32.d	[a1]-8,e4               ; std          CHECK-NEXT: LD F1 F8 14 49
	cachea32.i	[a1]-8              ; cache        CHECK-NEXT: LD F2 78 10 49
	ld32.w	d1,[a2+]8               ; ldpost_w     CHECK-NEXT: LD 00 48 21 89
	ld32.b	d1,[a2+]8               ; ldpost_b     CHECK-NEXT: LD 00 C8 21 89
	ld32.h	d1,[a2+]8               ; ldpost_h     CHECK-NEXT: LD 01 48 21 89
	ld32.a	a1,[a2+]8               ; ldpost_a     CHECK-NEXT: LD 02 08 21 89
	ld32.d	e2,[a2+]8               ; ldpost_d     CHECK-NEXT: LD 02 48 22 89
	ld32.da	a2/a3,[a2+]8           ; ldpost_da    CHECK-NEXT: LD 02 88 22 89
	st32.b	[a1+]8,d2               ; stpost_b     CHECK-NEXT: LD 02 C8 12 89
	st32.h	[a1+]8,d2               ; stpost_h     CHECK-NEXT: LD 03 08 12 89
	st32.w	[a1+]8,d2               ; stpost       CHECK-NEXT: LD 03 88 12 89
	st32.a	[a1+]8,a2               ; stpost_a     CHECK-NEXT: LD 03 C8 12 89
	st32.da	[a1+]8,a4/a5           ; stpost_da    CHECK-NEXT: LD 04 08 14 89
	st32.d	[a1+]8,e4               ; stpost_d     CHECK-NEXT: LD 04 48 14 89
	ldmst32	[a1+]8,e4              ; ldmst_post   CHECK-NEXT: LD 04 88 14 89
	cachea32.i	[a1+]8              ; cache_post   CHECK-NEXT: LD 04 C8 10 89
	ld32.w	d1,[+a2]8               ; ldpre_w      CHECK-NEXT: LD 00 48 21 A9
	ld32.b	d1,[+a2]8               ; ldpre_b      CHECK-NEXT: LD 00 C8 21 A9
	ld32.h	d1,[+a2]8               ; ldpre_h      CHECK-NEXT: LD 01 48 21 A9
	ld32.a	a1,[+a2]8               ; ldpre_a      CHECK-NEXT: LD 02 08 21 A9
	ld32.d	e2,[+a2]8               ; ldpre_d      CHECK-NEXT: LD 02 48 22 A9
	ld32.da	a2/a3,[+a2]8           ; ldpre_da     CHECK-NEXT: LD 02 88 22 A9
	st32.b	[+a1]8,d2               ; stpre_b      CHECK-NEXT: LD 02 C8 12 A9
	st32.h	[+a1]8,d2               ; stpre_h      CHECK-NEXT: LD 03 08 12 A9
	st32.w	[+a1]8,d2               ; stpre        CHECK-NEXT: LD 03 88 12 A9
	st32.a	[+a1]8,a2               ; stpre_a      CHECK-NEXT: LD 03 C8 12 A9
	st32.da	[+a1]8,a4/a5           ; stpre_da     CHECK-NEXT: LD 04 08 14 A9
	st32.d	[+a1]8,e4               ; stpre_d      CHECK-NEXT: LD 04 48 14 A9
	ldmst32	[+a1]8,e4              ; ldmst_pre    CHECK-NEXT: LD 04 88 14 A9
	cachea32.i	[+a1]8              ; cache_pre    CHECK-NEXT: LD 04 C8 10 A9
; Written without a step (as the compiler writes them), the long forms step
; by the size of the access: 1, -1, 2, -2, 4, -4, 8, -8, 1, -2, 4, -8, 4
; (the step's low six bits at 16-21, its high four at 28-31).
	ld32.b	d1,[a2+]                ;              CHECK-NEXT: LD 00 C1 21 89
	ld32.bu	d1,[a2-]               ;              CHECK-NEXT: LD F9 3F 21 89
	ld32.h	d1,[a2+]                ;              CHECK-NEXT: LD 01 42 21 89
	ld32.q	d1,[a2-]                ;              CHECK-NEXT: LD F9 FE 21 89
	ld32.w	d1,[a2+]                ;              CHECK-NEXT: LD 00 44 21 89
	ld32.a	a1,[a2-]                ;              CHECK-NEXT: LD FA 3C 21 89
	ld32.d	e2,[a2+]                ;              CHECK-NEXT: LD 02 48 22 89
	ld32.da	a2/a3,[a2-]            ;              CHECK-NEXT: LD FA B8 22 89
	st32.b	[a1+],d2                ;              CHECK-NEXT: LD 02 C1 12 89
	st32.h	[-a1],d2                ;              CHECK-NEXT: LD FB 3E 12 A9
	st32.w	[+a1],d2                ;              CHECK-NEXT: LD 03 84 12 A9
	st32.d	[a1-],e4                ;              CHECK-NEXT: LD FC 78 14 89
	ldmst32	[a1+],e4               ;              CHECK-NEXT: LD 04 84 14 89
	ld32.b	d1,[a4/a5+c]-8          ; ldcirc       CHECK-NEXT: LD F0 78 41 C9
	ld32.a	a1,[a4/a5+c]-8          ; ldcirc_a     CHECK-NEXT: LD F1 F8 41 C9
	ld32.d	e2,[a4/a5+c]-8          ; ldcirc_d     CHECK-NEXT: LD F2 38 42 C9
	ld32.da	a2/a3,[a4/a5+c]-8      ; ldcirc_da    CHECK-NEXT: LD F2 78 42 C9
	swap32.w	d1,[a4/a5+c]-8        ; swapcirc     CHECK-NEXT: LD F2 B8 41 C9
	st32.b	[a2/a3+c]-8,d2          ; stbcirc      CHECK-NEXT: LD F2 F8 22 C9
	st32.h	[a2/a3+c]-8,d2          ; sthcirc      CHECK-NEXT: LD F3 38 22 C9
	cachea32.i	[a2/a3+c]-8         ; cachecirc    CHECK-NEXT: LD F3 B8 20 C9
	st32.a	[a2/a3+c]-8,a2          ; stacirc      CHECK-NEXT: LD F4 78 22 C9
	st32.w	[a2/a3+c]-8,d2          ; stwcirc      CHECK-NEXT: LD F4 B8 22 C9
	ldmst32	[a2/a3+c]-8,e4         ; ldmstcirc    CHECK-NEXT: LD F4 F8 24 C9
	st32.da	[a2/a3+c]-8,a4/a5      ; stdacirc     CHECK-NEXT: LD F5 38 24 C9
	st32.d	[a2/a3+c]-8,e4          ; stdcirc      CHECK-NEXT: LD F5 78 24 C9
	ld32.b	d1,[a4/a5+r]            ; ldrev        CHECK-NEXT: LD 00 40 41 E9
	ld32.a	a1,[a4/a5+r]            ; ldrev_a      CHECK-NEXT: LD 02 00 41 E9
	ld32.d	e2,[a4/a5+r]            ; ldrev_d      CHECK-NEXT: LD 02 40 42 E9
	ld32.da	a2/a3,[a4/a5+r]        ; ldrev_da     CHECK-NEXT: LD 02 80 42 E9
	st32.b	[a2/a3+r],d2            ; strev        CHECK-NEXT: LD 02 C0 22 E9
	st32.a	[a2/a3+r],a2            ; strev_a      CHECK-NEXT: LD 03 C0 22 E9
	st32.da	[a2/a3+r],a4/a5        ; strev_da     CHECK-NEXT: LD 04 00 24 E9
	st32.d	[a2/a3+r],e4            ; strev_d      CHECK-NEXT: LD 04 40 24 E9
	ld32.b	d1,0xd0001234           ; ldabs        CHECK-NEXT: LD 35 23 41 05
	ld32.a	a1,0xd0001234           ; ldabs_a      CHECK-NEXT: LD 35 23 41 35
	ld32.d	e2,0xd0001234           ; ldabs_d      CHECK-NEXT: LD B5 23 42 35
	ld32.da	a2/a3,0xd0001234       ; ldabs_da     CHECK-NEXT: LD F5 23 42 35
	st32.b	0xd0001234,d1           ; stabs        CHECK-NEXT: LD 35 23 41 55
	st32.a	0xd0001234,a1           ; stabs_a      CHECK-NEXT: LD 35 23 41 B5
	st32.da	0xd0001234,a2/a3       ; stabs_da     CHECK-NEXT: LD 75 23 42 B5
	st32.d	0xd0001234,e2           ; stabs_d      CHECK-NEXT: LD B5 23 42 B5
	ldlcx32	0xd0001234             ; ctxabs       CHECK-NEXT: LD 35 23 40 95
	st32.t	0xd0001234,#3,#1        ; stt          CHECK-NEXT: LD 35 23 4B D5
	lea32	a1,[a2]1000              ; lea16        CHECK-NEXT: LD 10 3E 82 25
	ld32.a	a1,[a2]1000             ; lda16        CHECK-NEXT: LD 10 3E 82 2D
	ld32.w	d1,[a2]1000             ; ldw16        CHECK-NEXT: LD 10 3E 82 27
	ld32.b	d1,[a2]1000             ; ldb16        CHECK-NEXT: LD 10 3E 82 31
	ld32.bu	d1,[a2]1000            ; ldbu16       CHECK-NEXT: LD 10 3E 82 37
	ld32.h	d1,[a2]1000             ; ldh16        CHECK-NEXT: LD 10 3E 82 3D
	ld32.hu	d1,[a2]1000            ; ldhu16       CHECK-NEXT: LD 10 3E 82 47
	ld32.d	e2,[a2]1000             ; ldd16        CHECK-NEXT: LD 20 3E 82 4F
	st32.a	[a1]1000,a2             ; sta16        CHECK-NEXT: LD 20 3E 81 2F
	st32.w	[a1]1000,d2             ; stw16        CHECK-NEXT: LD 20 3E 81 29
	st32.b	[a1]1000,d2             ; stb16        CHECK-NEXT: LD 20 3E 81 4B
	st32.h	[a1]1000,d2             ; sth16        CHECK-NEXT: LD 20 3E 81 4D
	st32.d	[a1]1000,e4             ; std16        CHECK-NEXT: LD 40 3E 81 51
	nop16                          ; s_sys        CHECK-NEXT: LD 00 00
	add16	d15,d1,d2                ; s_add15      CHECK-NEXT: LD 21 1A
	add16	d1,d2                    ; s_dd         CHECK-NEXT: LD 21 04
	add16	d1,#-3                   ; s_dc4        CHECK-NEXT: LD D1 18
	and16	d15,#100                 ; s_d15c8      CHECK-NEXT: LD 64 22
	eq16	d15,d1,d2                 ; s_d15dd      CHECK-NEXT: LD 21 28
	eq16	d15,d1,#-3                ; s_d15dc      CHECK-NEXT: LD D1 2E
	add16	d1,d15,#-3               ; s_dd15c      CHECK-NEXT: LD D1 32
	cmov16	d1,d15,d2               ; s_dd15d      CHECK-NEXT: LD 21 3C
	nor16	d1,#0                    ; s_sr_z       CHECK-NEXT: LD 01 02
	sat16.b	d1                     ; s_sr_d       CHECK-NEXT: LD 21 02
	add16.a	a1,a2                  ; s_aa         CHECK-NEXT: LD 21 40
	add16.a	a1,#-3                 ; s_ac4        CHECK-NEXT: LD D1 46
	mov16.a	a1,d2                  ; s_ad         CHECK-NEXT: LD 21 4A
	mov16.d	d1,a2                  ; s_da         CHECK-NEXT: LD 21 4C
	sub16.a	sp,#100                ; s_spc8       CHECK-NEXT: LD 64 4E
	ji16	a1                        ; s_a          CHECK-NEXT: LD 01 52
	bisr16	#100                    ; s_c8         CHECK-NEXT: LD 64 54
	call16	*+0x40                  ; s_disp8      CHECK-NEXT: LD 20 56
	jeq16	d15,#-3,*+8              ; s_jd15c      CHECK-NEXT: LD 4D 5A
	jeq16	d15,d1,*+8               ; s_jd15d      CHECK-NEXT: LD 41 5E
	jz16	d15,*+0x40                ; s_jd15       CHECK-NEXT: LD 20 66
	jz16	d1,*+8                    ; s_jd         CHECK-NEXT: LD 41 6A
	jz16.a	a1,*+8                  ; s_ja         CHECK-NEXT: LD 41 76
	jz16.t	d15:5,*+8               ; s_jt         CHECK-NEXT: LD 45 7A
	loop16	a1,*-8                  ; s_loop       CHECK-NEXT: LR #17E R1 #30E + #8 - R1 #30E + - dup 1 & 0 != 4 err 1E & B << | size 2
	ld16.bu	d1,[a2]                ; s_ldind      CHECK-NEXT: LD 21 80
	ld16.a	a1,[a2]                 ; s_ldinda     CHECK-NEXT: LD 21 86
	ld16.bu	d1,[a2+]               ; s_ldpost     CHECK-NEXT: LD 21 88
	ld16.a	a1,[a2+]                ; s_ldposta    CHECK-NEXT: LD 21 8C
	ld16.w	d1,[a2-]                ; s_ldpostdec  CHECK-NEXT: LD 21 8E
	ld16.w	d15,[a1]12              ; s_ld15       CHECK-NEXT: LD 13 92
	ld16.a	a1,[a15]12              ; s_ld15a      CHECK-NEXT: LD 31 94
	ld16.h	d15,[a1]6               ; s_ld15h      CHECK-NEXT: LD 13 96
	ld16.bu	d15,[a1]3              ; s_ld15b      CHECK-NEXT: LD 13 98
	ld16.w	d1,[sp]12               ; s_ldsp       CHECK-NEXT: LD 31 9A
	ld16.w	d3,[a15]8               ; s_lda15      CHECK-NEXT: LD 23 C6
	ld16.h	d3,[a15]6               ; s_lda15h     CHECK-NEXT: LD 33 C8
	ld16.bu	d3,[a15]5              ; s_lda15b     CHECK-NEXT: LD 53 CA
	ld16.a	a15,[sp]12              ; s_ldspa      CHECK-NEXT: LD 30 C2
	ld16.a	a15,[a4]8               ; s_ld15aa     CHECK-NEXT: LD 42 D4
	st16.b	[a1],d2                 ; s_stind      CHECK-NEXT: LD 12 9C
	st16.a	[a1],a2                 ; s_stinda     CHECK-NEXT: LD 12 A2
	st16.b	[a1+],d2                ; s_stpost     CHECK-NEXT: LD 12 A4
	st16.a	[a1+],a2                ; s_stposta    CHECK-NEXT: LD 12 AA
	st16.w	[a1]12,d15              ; s_st15       CHECK-NEXT: LD 13 AC
	st16.a	[a15]12,a1              ; s_st15a      CHECK-NEXT: LD 31 AE
	st16.h	[a1]6,d15               ; s_st15h      CHECK-NEXT: LD 13 B0
	st16.b	[a1]3,d15               ; s_st15b      CHECK-NEXT: LD 13 B2
	st16.w	[sp]12,d2               ; s_stsp       CHECK-NEXT: LD 32 B4
	st16.w	[a15]60,d2              ; s_sta15      CHECK-NEXT: LD F2 CC
	st16.h	[a15]30,d2              ; s_sta15h     CHECK-NEXT: LD F2 CE
	st16.b	[a15]15,d2              ; s_sta15b     CHECK-NEXT: LD F2 D2
	st16.a	[sp]12,a15              ; s_stspa      CHECK-NEXT: LD 30 C4
	st16.a	[a4]60,a15              ; s_st15aa     CHECK-NEXT: LD 4F D6
	addsc16.a	a1,a2,d15,#1         ; s_addsc      CHECK-NEXT: LD 21 50
	mov16.a	a1,#15                 ; s_acu4       CHECK-NEXT: LD F1 48
