/* A C source for the control program's demo. */
int counter;

int main(void)
{
    for (;;)
        counter++;
}
