tz_test(tz_mensagem_test
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/platform/qt/PrincipalJanela.cpp
    ${CMAKE_CURRENT_LIST_DIR}/f_Mensagem_test.cpp
  LIBS tz_mensagem tz_janela_nula Qt6::Test)
