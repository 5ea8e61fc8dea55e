tz_test(tz_janela_qt_test
  SOURCES
    ${TZ_PRINCIPAL_QT}
    ${CMAKE_CURRENT_LIST_DIR}/JanelaPalco_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServicoTextoQt_test.cpp
  LIBS tz_janela_qt tz_texto tz_plataforma_nula Qt6::Test)
