#include "app/Batch.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    // Every command line with an argument beginning with "--" is the batch mode's, also
    // --help and --version; the others belong to the program on the screen.
    if (IsBatchCommandLine(argc, argv))
        return RunBatchCommandLine(argc, argv, BatchIo{STDOUT_FILENO, std::cerr});

    std::fputs("dvor35 3.5c: program na obrazovce zatim neni k dispozici; "
               "dvor35 --help popisuje davkovy vypocet.\n",
               stderr);
    return 1;
}
