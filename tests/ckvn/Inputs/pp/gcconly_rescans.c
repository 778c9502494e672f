#define AA BB
#define BB AA
AA BB
#define f(a) a*g
#define g(a) f(a)
f(2)(9)
#define obj(x) x
#define lparen (
obj lparen 1)
obj (obj)(2)
#define id(x) x
id(id)(3)
id(id(id(4)))
#define cat(a,b) a##b
#define xcat(a,b) cat(a,b)
cat(1,2) xcat(xcat(1,2),3) cat(x, cat(y,z))
cat(+,=) cat(<,<) cat(-, >)
#define mkstr(x) #x
#define xmkstr(x) mkstr(x)
mkstr("a\\b" 'c' "\"") xmkstr(__LINE__) mkstr(  a   +   b  )
#define empty()
empty() x empty ()y
#define two(a,b) [a|b]
two((1,2),(3,4)) two( , ) two(id(5), "x,y")
#define nest(x) x x
nest(nest(nest(z)))
#define self self + 1
self
#define fn fn(1)
fn
#define NUM 0x1e+1
NUM 1.5e+3 0x1p-2 .5e3 1..2
#define LINE __LINE__
LINE
multi(
#define multi(a) <a>
)
multi(
  1
  )
