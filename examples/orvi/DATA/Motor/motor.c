// @Function      void motor_start(void)
// @Date          14.12.2026
void motor_start(void) {}
