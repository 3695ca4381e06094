// fontconfig loses a few bytes while it parses its configuration files, once per process, inside
// its own initialisation. The sanitizer build's suppressions (cmake/lsan_unterdrueckungen.txt, built
// into every program) leave that alone. fontconfig has no frame pointers, so the checker unwinds
// slowly here to see the whole way each allocation came.
extern "C" __attribute__((used, visibility("default"))) const char * __asan_default_options()
{
  return "fast_unwind_on_malloc=0";
}
