tz_test(tz_disco_test
  SOURCES ${TZ_PRINCIPAL_QT} ConstrutorDisco_test.cpp VerificadorDisco_test.cpp
          ArteDisco_test.cpp
  LIBS tz_disco_arte Qt6::Widgets)

# The suite writes the demo disc where the `disco` target puts it and checks it, so that the
# builder, the programs' needs and the checker cannot drift apart.
add_test(NAME disco_constroi
  COMMAND tz_construtor_disco ${CMAKE_BINARY_DIR}/disco)
set_tests_properties(disco_constroi PROPERTIES
  FIXTURES_SETUP disco_demonstracao ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
add_test(NAME disco_verifica COMMAND tz_verifica_disco ${CMAKE_BINARY_DIR}/disco)
set_tests_properties(disco_verifica PROPERTIES FIXTURES_REQUIRED disco_demonstracao)
