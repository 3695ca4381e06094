#pragma once

// Export macro of the sound library (see foundation/BrodminAPI.h).
#if defined(HALLVIN_BUILD)
#define HALLVIN_API __attribute__((visibility("default")))
#else
#define HALLVIN_API
#endif
