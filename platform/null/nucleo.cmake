# Null backends of messages, settings, system services and the multimedia timer service.
add_library(tz_nucleo_nulo STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FilaMensagensNula.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistroNulo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SistemaNulo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimerMultimidiaManual.cpp
)
target_link_libraries(tz_nucleo_nulo PUBLIC tz_nucleo tz_plataforma_nula)
