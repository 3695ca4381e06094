#pragma once

// Export macro of the graphics engine library (see foundation/BrodminAPI.h).
#if defined(QUILBECK_BUILD)
#define QUILBECK_API __attribute__((visibility("default")))
#else
#define QUILBECK_API
#endif
