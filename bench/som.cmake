tz_bench(bench_som SOURCES som_bench.cpp LIBS tz_som_sdl SDL2::SDL2)
