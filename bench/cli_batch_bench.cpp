// tirvane grid - over a million locator pairs against the core's own loop over the same
// pairs: the whole program (reading, splitting, capitals, the window's Calculate, writing)
// may take at most twice the core's time, in memory that does not grow with the input.
//
// usage: cli_batch_bench TIRVANE [PAIRS]

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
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

// A spread of real locators: every field, square and subsquare, four or six characters.
std::vector<std::pair<std::string, std::string>> MakePairs(std::size_t count)
{
    std::mt19937 random(20261216);
    const auto locator = [&random] {
        std::string text;
        text += static_cast<char>('A' + random() % 18);
        text += static_cast<char>('A' + random() % 18);
        text += static_cast<char>('0' + random() % 10);
        text += static_cast<char>('0' + random() % 10);
        if (random() % 4 != 0) {
            text += static_cast<char>('A' + random() % 24);
            text += static_cast<char>('A' + random() % 24);
        }
        return text;
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string first = locator();
        pairs.emplace_back(std::move(first), locator());
    }
    return pairs;
}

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

// tirvane grid - with the pairs' file as standard input and its answers thrown away.
ProcessRun RunTirvane(const char* program, const std::string& input)
{
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        dup2(in, 0);
        dup2(out, 1);
        execl(program, program, "grid", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {std::chrono::duration<double>(Clock::now() - start).count(), usage.ru_maxrss,
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string WritePairs(const std::vector<std::pair<std::string, std::string>>& pairs, std::size_t count)
{
    const std::string path = "/tmp/tirvane_batch_" + std::to_string(getpid()) + "_" + std::to_string(count) + ".txt";
    std::ofstream file(path, std::ios::binary);
    for (std::size_t i = 0; i < count; ++i)
        file << pairs[i].first << ' ' << pairs[i].second << '\n';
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
    const auto pairs = MakePairs(count);
    const std::string all = WritePairs(pairs, count);
    const std::string tenth = WritePairs(pairs, count / 10);

    // The best of three of each, taken in turns, so a busy moment of the machine counts less.
    double core = 1e30, program = 1e30;
    long peak = 0, peakTenth = 0;
    std::size_t checksum = 0;
    for (int round = 0; round < 3; ++round) {
        core = std::min(core, CoreLoopSeconds(pairs, checksum));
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

    const double ratio = program / core;
    std::printf("%zu locator pairs (checksum %zu)\n", count, checksum);
    std::printf("  core's loop (RunGridCalculate per pair):  %.3f s, %.2f us a pair\n", core, core / count * 1e6);
    std::printf("  tirvane grid - (whole process):           %.3f s, %.2f us a pair\n", program, program / count * 1e6);
    std::printf("  ratio %.2fx (at most 2x): %s\n", ratio, ratio <= 2.0 ? "holds" : "DOES NOT HOLD");
    std::printf("  peak memory: %ld KB for %zu pairs, %ld KB for %zu: %s\n", peakTenth, count / 10, peak, count,
                peak <= peakTenth + 512 ? "flat" : "GROWS");
    return 0;
}
