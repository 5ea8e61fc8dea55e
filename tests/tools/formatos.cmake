tz_test(tz_formatos_test
  SOURCES ${TZ_PRINCIPAL_QT} Formatos_test.cpp
  LIBS tz_formatos_nucleo Qt6::Widgets)

# A bad file ends the tool with a non-zero exit and one line naming it.
add_test(NAME tz_formatos_arquivo_ruim
  COMMAND tz_formatos mostra ${PROJECT_SOURCE_DIR}/fuzz/corpus/descricao_sprite/lista.json)
set_tests_properties(tz_formatos_arquivo_ruim PROPERTIES
  WILL_FAIL TRUE ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
