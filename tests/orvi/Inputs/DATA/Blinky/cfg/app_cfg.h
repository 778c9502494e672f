#ifndef _app_cfg_H_
#define _app_cfg_H_
#define	PLL_ENABLE	1
#define	CPU_SPEED	20
#define	CLOCK_DIVIDER	4
#define	APP_NAME	"Blinky"
#define	BASE_ADDRESS	0x00001000
#define	LED_PORT	1
#define	PIN_MODE	1
#define	CHAN_0_0	1
#define	CHAN_1_0	2
#define	CHAN_2_0	3
#define	CHAN_0_1	-1
#define	CHAN_1_1	0
#define	CHAN_2_1	1
#endif
