// The benchmarks build worlds from the game's shipped tables, so they first make sure those can be
// found: from a folder outside the project, a run would otherwise measure empty tables or stop on
// the first lookup.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "engine/scene/data_folder.h"

int main(int argc, char** argv) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(engine::DataFile("slime_kinds.json"), ec)) {
        std::fprintf(stderr,
                     "squish_bench: the game's data tables are not in \"%s\"; run it from the "
                     "project or its build folder, or set SQUISH_DATA_DIR\n",
                     engine::DataFolder().string().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
