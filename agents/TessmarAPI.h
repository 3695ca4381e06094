#pragma once

// Export macro of the agents' library (see foundation/BrodminAPI.h).
#if defined(TESSMAR_BUILD)
#define TESSMAR_API __attribute__((visibility("default")))
#else
#define TESSMAR_API
#endif
