#pragma once

// Export macro of the simulation library (see foundation/BrodminAPI.h).
#if defined(NORVELT_BUILD)
#define NORVELT_API __attribute__((visibility("default")))
#else
#define NORVELT_API
#endif
