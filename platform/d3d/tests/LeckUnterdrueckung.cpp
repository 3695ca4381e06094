// fontconfig loses a few bytes while it parses its configuration files, once per process, inside
// its own initialisation. The leak checker of the sanitizer build is told to leave that one alone;
// everything else that fontconfig allocates for us still counts. fontconfig has no frame pointers,
// so the checker must unwind slowly to see that the allocation came from there.
extern "C" __attribute__((used, visibility("default"))) const char * __lsan_default_suppressions()
{
  return "leak:FcInitLoadConfigAndFonts\n";
}

extern "C" __attribute__((used, visibility("default"))) const char * __asan_default_options()
{
  return "fast_unwind_on_malloc=0";
}
