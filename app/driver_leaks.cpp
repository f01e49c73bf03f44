// Mesa's software rasteriser keeps a few allocations for the life of the process (about 240 bytes,
// allocated while the GL driver loads and never freed). The sanitizer build's leak checker is told
// they are the driver's, so an offscreen run of the program, or a test that opens a window, ends
// clean; the patterns name only the driver's own libraries, so no leak of ours is hidden. Linked
// into the program and into every test program, never into a library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\n";
}
