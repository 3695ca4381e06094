/*
 * Defines the local player id that session objects share, zero at first.
 */
#include "network/ADirectPlay.h"

DPNID ADirectPlay::mdpnidLocalPlayer = 0;
