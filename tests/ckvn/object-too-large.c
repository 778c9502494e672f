// An object beyond the kit's sizes is an error, not a size cut to fit: at
// most 2147483647 bytes, and a structure, laid out in bits, at most
// 2147483647 bits, its padding to its alignment (2) included.  The largest
// of each is taken with its full size.
// RUN: not %ckvn -w -o %t.src %s 2>&1 | FileCheck %s

struct T { char b[300000000]; };                     // CHECK: E000 ({{.*}}, line [[@LINE]]): object too large
struct U { char a[200000000]; char b[100000000]; };  // CHECK-NEXT: E000 ({{.*}}, line [[@LINE]]): object too large
union V { int a[100000000]; };                       // CHECK-NEXT: E000 ({{.*}}, line [[@LINE]]): object too large
int big[600000000];                                  // CHECK-NEXT: E000 ({{.*}}, line [[@LINE]]): object too large
char square[65536][65536];                           // CHECK-NEXT: E000 ({{.*}}, line [[@LINE]]): object too large
struct P { char b[268435455]; };                     // CHECK-NEXT: E000 ({{.*}}, line [[@LINE]]): object too large
struct F { char b[268435454]; };
char fits[2147483647];
int sizes[sizeof(struct F) == 268435454 && sizeof fits == 2147483647 ? 1 : -1];
// CHECK-NEXT: total errors: 6, warnings: 0
