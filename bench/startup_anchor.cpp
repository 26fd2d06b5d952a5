// The anchor of the start-up benchmark: a new process that reads what a start of the program reads
// of a library, with plain reads on as many threads as the program reads profiles with, and notes
// when it is done (nanoseconds of the monotonic clock) in the report file.
//   startup_anchor LIBRARY REPORT [--index]
// Without --index: the index and every profile it names; with it: the index alone.
#include "core/library/GameList.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string readWhole(const std::string& file) {
    std::string bytes;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(got));
    ::close(fd);
    return bytes;
}

// The profile files the index names ("prof=" lines).
std::vector<std::string> profilesOf(const std::string& index) {
    std::vector<std::string> files;
    for (size_t at = 0; (at = index.find("\nprof=", at)) != std::string::npos;) {
        at += 6;
        const size_t end = index.find_first_of("\r\n", at);
        files.push_back(index.substr(at, end - at));
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "startup_anchor LIBRARY REPORT [--index]\n");
        return 2;
    }
    const std::string library = argv[1];
    const bool indexAlone = argc > 3 && std::strcmp(argv[3], "--index") == 0;
    const std::string index = readWhole(library + "/Profiles.dat");
    size_t bytes = index.size();
    if (!indexAlone) {
        const std::vector<std::string> files = profilesOf(index);
        std::atomic<size_t> next{0};
        std::atomic<size_t> read{0};
        const auto reader = [&] {
            for (size_t i; (i = next.fetch_add(1)) < files.size();)
                read += readWhole(files[i]).size();
        };
        std::vector<std::thread> others;
        for (size_t n = 1; n < ProfileReaders(files.size()); ++n)
            others.emplace_back(reader);
        reader();
        for (std::thread& other : others)
            other.join();
        bytes += read;
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    FILE* report = std::fopen(argv[2], "w");
    if (!report)
        return 1;
    std::fprintf(report, "read %lld\nbytes %zu\n", static_cast<long long>(now.count()), bytes);
    return std::fclose(report) == 0 ? 0 : 1;
}
