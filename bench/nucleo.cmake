# The multimedia timer's lateness on a real thread and Qt's event loop.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network)
tz_bench(bench_nucleo SOURCES ${CMAKE_CURRENT_LIST_DIR}/nucleo_bench.cpp LIBS tz_nucleo_qt)
