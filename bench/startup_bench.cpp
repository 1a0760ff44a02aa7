// Start-up time to the first painted frame, and peak memory, of each program's probe against
// an empty Qt Widgets window: whole processes, started again and again, medians reported.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    // The clock starts before the spawn and stops after the wait, so the time covers process
    // creation, the run up to the first paint, and the shutdown.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror(program.c_str());
        return {0, 0};
    }
    int status = 0;
    rusage usage{};
    // Reaps this one child and fills usage with its figures alone, so peaks of earlier runs do not
    // leak into the sample.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not start and quit cleanly (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values)
{
    // Sorts its own copy, so the caller's samples keep their run order. An even count takes the
    // upper middle: four values give index 2, the third smallest. The list must not be empty.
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
    // Text that is no number reads as 0 and is raised to 1, so every program has at least one
    // sample for its median.
    const int runs = std::max(1, std::atoi(argv[1]));
    const int programs = argc - 2;
    std::vector<std::vector<double>> times(static_cast<std::size_t>(programs));
    std::vector<std::vector<long>> memory(static_cast<std::size_t>(programs));
    for (int p = 0; p < programs; ++p)
        RunOnce(argv[p + 2]);  // warm the caches once
    // Interleaved, so that a slow spell of the machine falls on every program alike.
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < programs; ++p) {
            const Sample s = RunOnce(argv[p + 2]);
            times[static_cast<std::size_t>(p)].push_back(s.milliseconds);
            memory[static_cast<std::size_t>(p)].push_back(s.peakKilobytes);
        }
    std::printf("%-28s %12s %14s %10s %10s\n", "program", "start-up ms", "peak memory KB", "time x", "memory x");
    // The first program's medians divide every row, its own included, which therefore shows 1.00
    // in both ratio columns.
    const double baseTime = Median(times[0]);
    const double baseMemory = static_cast<double>(Median(memory[0]));
    for (int p = 0; p < programs; ++p) {
        const double t = Median(times[static_cast<std::size_t>(p)]);
        const double m = static_cast<double>(Median(memory[static_cast<std::size_t>(p)]));
        const std::string path(argv[p + 2]);
        // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so a bare name is kept
        // whole.
        const std::string name = path.substr(path.find_last_of('/') + 1);
        std::printf("%-28s %12.1f %14.0f %10.2f %10.2f\n", name.c_str(), t, m, t / baseTime, m / baseMemory);
    }
    return 0;
}
