tz_test(tz_janela_nula_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Cursores_test.cpp
  LIBS tz_janela_nula tz_palco)
