tz_test(tz_nucleo_nulo_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CaminhoDisco_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EsperaJanela_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FilaMensagensNula_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistroNulo_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TMultimediaTimer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TTimer_test.cpp
  LIBS tz_nucleo_nulo)
