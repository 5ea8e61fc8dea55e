find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
tz_bench(bench_janela SOURCES janela_bench.cpp LIBS tz_janela_qt Qt6::Test)
