tz_test(tz_mensagem_test
  SOURCES
    ${TZ_PRINCIPAL_QT}
    ${CMAKE_CURRENT_LIST_DIR}/f_Mensagem_test.cpp
  LIBS tz_mensagem tz_janela_nula Qt6::Test)
