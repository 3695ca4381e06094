#pragma once

// Export macro of the user-interface library (see foundation/BrodminAPI.h).
#if defined(PAVRIN_BUILD)
#define PAVRIN_API __attribute__((visibility("default")))
#else
#define PAVRIN_API
#endif
