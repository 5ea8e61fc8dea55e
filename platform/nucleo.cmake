# Messages, timers, the disc's paths and the waits built on the platform's services: pure C++.
find_package(Threads REQUIRED)
add_library(tz_nucleo STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CaminhoDisco.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EsperaJanela.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServicoTimerThread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabelaTimersMultimidia.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TMultimediaTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TTimer.cpp
)
target_link_libraries(tz_nucleo PUBLIC tz_plataforma Threads::Threads)
