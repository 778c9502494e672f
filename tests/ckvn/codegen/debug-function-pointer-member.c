// The debug record of a structure lists its members and nothing else: the
// parameter list of a member that points to a function is no part of it
// (the tag an unnamed structure parameter holds was listed as a member).
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -g -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src

struct pt { int x; int y; };
// CHECK:      .symb TYPE, {{[0-9]+}}, "ops", 'S', 12,\{{$}}
// CHECK-NEXT:   "tag", #16, 0,\{{$}}
// CHECK-NEXT:   "sum", #{{[0-9]+}}, 4,\{{$}}
// CHECK-NEXT:   "after", #16, 8{{$}}
struct ops { int tag; int (*sum)(struct pt, int, ...); int after; } ops;
