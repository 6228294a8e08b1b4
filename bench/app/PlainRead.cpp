// SPDX-License-Identifier: MIT
// The floor for reading a projects folder: list it, then open, read and close
// every file with the C library into one reused buffer, on one thread. Prints
// the seconds it took and the bytes read.
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const auto begin = std::chrono::steady_clock::now();
    std::vector<char> buffer(1 << 16);
    long long bytes = 0;
    DIR* stream = ::opendir(dir.c_str());
    if (stream == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    while (const dirent* entry = ::readdir(stream)) {
        if (entry->d_type != DT_REG) {
            continue;
        }
        std::FILE* file = std::fopen((dir + entry->d_name).c_str(), "rb");
        if (file == nullptr) {
            continue;
        }
        std::size_t got;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
            bytes += static_cast<long long>(got);
        }
        std::fclose(file);
    }
    ::closedir(stream);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    std::printf("%.6f %lld\n", took.count(), bytes);
    return 0;
}
