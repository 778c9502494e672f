#define func(x) x
#define bar func(
#define foo bar foo
foo )
#define paste(a, b) a ## b
paste(1.0e, -)1
paste(1.0e, +) 1
paste(0x1p, -)2 paste(1, e)x paste(., 5)e paste(1, .)
#define m(L) (L'1' + (L))
#define n(L) sizeof(L"ab" L)
m(0) n(1)
