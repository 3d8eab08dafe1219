// Sanitizer defaults for the engine's tests. Mesa's drivers are loaded with dlopen, and their
// thread-local storage can crash the leak checker's walk over the threads at exit (the test has
// passed, the process still fails); leaving __tls_get_addr alone avoids that. Leaks are still
// reported.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
