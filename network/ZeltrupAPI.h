#pragma once

// Export macro of the network library (see foundation/BrodminAPI.h).
#if defined(ZELTRUP_BUILD)
#define ZELTRUP_API __attribute__((visibility("default")))
#else
#define ZELTRUP_API
#endif
