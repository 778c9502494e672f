// The code before a loop whose round never comes back (it ends in a loop
// that never ends) is laid out after the loop's body, at the target of the
// jump that enters the loop: the initialisation of a stands after the
// statement that reads it.  Every way from the entry assigns a before the
// read, so no "possibly uninitialized".
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s 2>&1 | FileCheck %s --allow-empty --implicit-check-not=W303

int g, h, k;
int use(int);

void f(void)
{
  if (k) {
    int a = 7;
    while (g) {
      if (h)
        a = 0;
      use(a);
      for (;;)
        ;
    }
  }
}
