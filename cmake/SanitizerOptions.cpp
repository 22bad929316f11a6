// Linked into the tools and tests of a sanitized build.

extern "C" {

/// The GL driver stays loaded, so that the leak check still sees the memory that its globals hold.
int dlclose(void* /*handle*/) {
    return 0;
}

/// The leak check reads no thread's local storage: the software renderer's dynamic TLS can hold a slot that glibc has
/// not filled in yet, which crashes the check at exit, and the game keeps no pointer in thread-local storage.
const char* __lsan_default_options() {
    return "use_tls=0";
}

/// What system libraries lose by themselves: the software renderer never frees its scenes and compiled shaders, and
/// without the TLS scan, what glib, the loader, the sound server's client and the movie's stream library keep per
/// thread looks lost too.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libglib-2.0\n"
           "leak:ld-linux-x86-64.so\n"
           "leak:libpulse\n"
           "leak:libsrt-gnutls\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
