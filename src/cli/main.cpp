// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstring>

// Command-line tool for scripting and backups; its commands join as the
// data file and the radio link land.
int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
        std::puts("usage: zrtool COMMAND [ARGS]");
        return 0;
    }
    std::fputs("usage: zrtool COMMAND [ARGS]\n", stderr);
    return 2;
}
