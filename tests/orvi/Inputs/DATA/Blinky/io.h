// @Macro         LED_ON(port)
// @Date          14.12.2026
#define LED_ON(port) ((port) |= 1)
