// Sanitizer defaults for every program of the sanitized build (the game and its tests). Mesa's
// drivers are loaded with dlopen, and their thread-local storage can crash the leak checker's walk
// over the threads at exit (the run has passed, the process still fails); leaving __tls_get_addr
// to the loader avoids that. Leaks are still reported. Builds without sanitizers never call it.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
