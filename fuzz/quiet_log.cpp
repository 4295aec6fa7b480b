// Linked into the libFuzzer programs only: the readers log a line for each bad
// input, and millions of lines would slow the fuzzer to a crawl.
#include "app/platform/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::SetLogQuiet(true);
    return 0;
}
