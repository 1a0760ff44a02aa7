// tirvane grid - over a million locator pairs against the core's own loop over the same
// pairs (each the best of three runs): the whole program (reading, splitting, capitals, the window's Calculate, writing)
// may take at most twice the core's time, in memory that does not grow with the input.
//
// usage: cli_batch_bench TIRVANE [PAIRS]

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "grid/core/grid_calculate.h"
#include "platform/runtime/extended.h"

namespace {

using Clock = std::chrono::steady_clock;
using grid::GridField;

// A spread of real locators: every field, square and subsquare, four or six characters;
// the same sequence on every call.
class PairSource {
public:
    std::pair<std::string, std::string> Next()
    {
        std::string first = Locator();
        return {std::move(first), Locator()};
    }

private:
    std::string Locator()
    {
        std::string text;
        text += static_cast<char>('A' + random_() % 18);
        text += static_cast<char>('A' + random_() % 18);
        text += static_cast<char>('0' + random_() % 10);
        text += static_cast<char>('0' + random_() % 10);
        if (random_() % 4 != 0) {
            text += static_cast<char>('A' + random_() % 24);
            text += static_cast<char>('A' + random_() % 24);
        }
        return text;
    }

    std::mt19937 random_{20261216};
};

// The window's fields as the core needs them and nothing more: texts in an array.
class ArrayFields : public grid::GridFields {
public:
    std::string Text(GridField field) const override { return texts[static_cast<std::size_t>(field)]; }
    void SetText(GridField field, const std::string& text) override { texts[static_cast<std::size_t>(field)] = text; }
    std::array<std::string, static_cast<std::size_t>(GridField::Count)> texts;
};

// The core's loop: each pair in a window as it opens, "Calculate", the results read.
double CoreLoopSeconds(const std::vector<std::pair<std::string, std::string>>& pairs, std::size_t& checksum)
{
    runtime::UseFullExtendedPrecision();
    ArrayFields fields;
    const auto start = Clock::now();
    for (const auto& [first, second] : pairs) {
        fields.texts = {"33.01", "96.892", "", first, "Edit5", "Edit6", second, ""};
        try {
            grid::RunGridCalculate(fields, '.');
        } catch (const std::exception&) {
        }
        checksum += fields.Text(GridField::Edit3).size() + fields.Text(GridField::Edit8).size();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct ProcessRun {
    double seconds;
    long peakKilobytes;
    int status;
};

// tirvane grid - with the pairs' file as standard input and its answers thrown away. Spawned,
// not forked, so that its peak memory is its own and not this process's pairs.
ProcessRun RunTirvane(const char* program, const std::string& input)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    char grid[] = "grid", dash[] = "-";
    char* const args[] = {const_cast<char*>(program), grid, dash, nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, &files, nullptr, args, environ) != 0) {
        posix_spawn_file_actions_destroy(&files);
        return {0, 0, 127};
    }
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {std::chrono::duration<double>(Clock::now() - start).count(), usage.ru_maxrss,
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string WritePairs(std::size_t count)
{
    const std::string path = "/tmp/tirvane_batch_" + std::to_string(getpid()) + "_" + std::to_string(count) + ".txt";
    std::ofstream file(path, std::ios::binary);
    PairSource source;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [first, second] = source.Next();
        file << first << ' ' << second << '\n';
    }
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: cli_batch_bench TIRVANE [PAIRS]\n");
        return 2;
    }
    const std::size_t count = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1000000;
    // The program first, while this process is small: a spawned child's peak memory counts
    // its parent's until it starts the program.
    const std::string all = WritePairs(count);
    const std::string tenth = WritePairs(count / 10);
    double program = 1e30;
    long peak = 0, peakTenth = 0;
    for (int round = 0; round < 3; ++round) {  // the best of three
        const ProcessRun run = RunTirvane(argv[1], all);
        if (run.status != 0) {
            std::fprintf(stderr, "tirvane grid - ended with status %d\n", run.status);
            return 1;
        }
        program = std::min(program, run.seconds);
        peak = std::max(peak, run.peakKilobytes);
        peakTenth = std::max(peakTenth, RunTirvane(argv[1], tenth).peakKilobytes);
    }
    std::remove(all.c_str());
    std::remove(tenth.c_str());

    // Then the core's loop over the same pairs, held in memory.
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(count);
    PairSource source;
    for (std::size_t i = 0; i < count; ++i)
        pairs.push_back(source.Next());
    double core = 1e30;
    std::size_t checksum = 0;
    for (int round = 0; round < 3; ++round)
        core = std::min(core, CoreLoopSeconds(pairs, checksum));

    const double ratio = program / core;
    std::printf("%zu locator pairs (checksum %zu)\n", count, checksum);
    std::printf("  core's loop (RunGridCalculate per pair):  %.3f s, %.2f us a pair\n", core, core / count * 1e6);
    std::printf("  tirvane grid - (whole process):           %.3f s, %.2f us a pair\n", program, program / count * 1e6);
    std::printf("  ratio %.2fx (at most 2x): %s\n", ratio, ratio <= 2.0 ? "holds" : "DOES NOT HOLD");
    std::printf("  peak memory: %ld KB for %zu pairs, %ld KB for %zu: %s\n", peakTenth, count / 10, peak, count,
                peak <= peakTenth + 512 ? "flat" : "GROWS");
    return 0;
}
