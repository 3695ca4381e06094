#pragma once

// Export macro of the foundation library. The libraries build with default visibility,
// so the macro marks intent and keeps the exported classes visible should that change.
#if defined(BRODMIN_BUILD)
#define BRODMIN_API __attribute__((visibility("default")))
#else
#define BRODMIN_API
#endif
