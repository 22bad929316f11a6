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
/// without the TLS scan, glib's per-thread blocks and the loader's list of global objects look lost too.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:swrast_dri\nleak:libLLVM\nleak:libglib-2.0\nleak:add_to_global_resize\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
