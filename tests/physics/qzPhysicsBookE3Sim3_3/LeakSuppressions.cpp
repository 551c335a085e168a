// Leak checking in sanitizer builds: fontconfig keeps font patterns that Pango's fallback asked for
// until the process ends (no frames of ours in the report), so the leak checker leaves them out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
