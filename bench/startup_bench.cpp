// Start-up time to the first painted frame, and peak memory, of each program's probe against
// an empty Qt Widgets window: whole processes, started again and again, medians reported.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

Sample RunOnce(const std::string& program)
{
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror(program.c_str());
        return {0, 0};
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM...  (the first program is the baseline)\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    double baseTime = 0;
    double baseMemory = 0;
    std::printf("%-28s %12s %14s %10s %10s\n", "program", "start-up ms", "peak memory KB", "time x", "memory x");
    for (int p = 2; p < argc; ++p) {
        RunOnce(argv[p]);  // warm the caches once
        std::vector<double> times;
        std::vector<long> memory;
        for (int i = 0; i < runs; ++i) {
            const Sample s = RunOnce(argv[p]);
            times.push_back(s.milliseconds);
            memory.push_back(s.peakKilobytes);
        }
        const double t = Median(times);
        const double m = static_cast<double>(Median(memory));
        if (p == 2) {
            baseTime = t;
            baseMemory = m;
        }
        const std::string name = std::string(argv[p]).substr(std::string(argv[p]).find_last_of('/') + 1);
        std::printf("%-28s %12.1f %14.0f %10.2f %10.2f\n", name.c_str(), t, m, t / baseTime, m / baseMemory);
    }
    return 0;
}
