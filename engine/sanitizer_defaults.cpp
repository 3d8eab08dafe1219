// Sanitizer defaults for every program of the sanitized build (the game and its tests). Mesa's
// drivers are loaded with dlopen, and their thread-local storage can crash the leak checker's walk
// over the threads at exit (the run has passed, the process still fails); leaving __tls_get_addr
// to the loader avoids that. The checker then no longer sees what the software rasteriser keeps
// in that storage, so the blocks it holds there are not taken for the game's leaks. The game's
// own leaks are still reported. Builds without sanitizers never call these.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n";
}
