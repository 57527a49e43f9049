// Preloaded into every process of `make sanitize`: no shared library is
// unloaded before the process ends. A library keeps what it allocated until
// then (a GL driver its screen state); unloaded before the leak check, its
// data is gone, what it kept looks leaked and its frames have no name.
// Kept loaded, its memory is reachable as it is in fact, and a real leak
// still names the library it came from.
extern "C" int dlclose(void*)
{
    return 0;
}
