/*
 * Runs the registered benchmarks, unless the program was started to perform a single launch, which
 * RunLaunch does without returning.
 */
#include "Tools/Benchmarks/Launches.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    // This comes first because the benchmark library would report a launch's name as an
    // unrecognized argument.
    if (argc == 2 && (argv[1] == Benchmarks::BareLaunch || argv[1] == Benchmarks::GameLaunch))
        Benchmarks::RunLaunch(argv[1]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
