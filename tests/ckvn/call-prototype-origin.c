// A call checked against the prototype that an earlier call left behind
// names the place of that call: its line and its file.
// RUN: %ckvn -o %t.src %s 2>&1 | FileCheck %s

int use(void)
{
  f(1, 'a');   // CHECK: W091 ({{.*}}, line [[@LINE]]): no prototype for function "f"
  f(1, 2.0);   // CHECK-NEXT: W182 ({{.*}}, line [[@LINE]]): argument #2: different types
  // CHECK-NEXT: I185 ({{.*}}, line [[@LINE-1]]): (prototype synthesized at line [[@LINE-2]] in "{{.*}}call-prototype-origin.c")
  return 0;
}
// CHECK-NEXT: total errors: 0, warnings: 2
