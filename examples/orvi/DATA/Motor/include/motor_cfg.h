#define	CPU_CLOCK	40
#define	MOTOR_POLES	4
#define	MOTOR_NAME	"M1"
#define	USE_BRAKE	0
#define	SPEED_LIMIT	0x0800
#define	LIMIT_MODE	1
