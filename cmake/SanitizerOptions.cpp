// Linked into the tools and tests of a sanitized build.

extern "C" {

/// The GL driver stays loaded, so that the leak check still sees the memory that its globals hold.
int dlclose(void* /*handle*/) {
    return 0;
}

/// What system libraries lose by themselves: the software renderer never frees its scenes and compiled shaders.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:swrast_dri\nleak:libLLVM\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
