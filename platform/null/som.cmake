# Sound for tests: a mixer that keeps positions and a sound service that records requests.
add_library(tz_som_nulo STATIC
  ${CMAKE_CURRENT_LIST_DIR}/MixerNulo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SomNulo.cpp
)
target_link_libraries(tz_som_nulo PUBLIC tz_som)
