// Under LeakSanitizer: fontconfig keeps its font lists and patterns for the life of the
// process, by design, and frees them only on a call to FcFini that cairo and PLplot's text
// do not make. What it keeps is not a leak of the suite's.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
