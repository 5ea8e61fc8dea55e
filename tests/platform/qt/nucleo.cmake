# The second program of the two-process tests.
add_executable(tz_nucleo_ajudante ${CMAKE_CURRENT_LIST_DIR}/AjudanteNucleo.cpp)
target_link_libraries(tz_nucleo_ajudante PRIVATE tz_nucleo_qt)

tz_test(tz_nucleo_qt_test
  SOURCES
    ${TZ_PRINCIPAL_QT}
    ${CMAKE_CURRENT_LIST_DIR}/FilaMensagensQt_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistroQt_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RelogioQt_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SistemaQt_test.cpp
  LIBS tz_nucleo_qt Qt6::Widgets)
target_compile_definitions(tz_nucleo_qt_test PRIVATE AJUDANTE="$<TARGET_FILE:tz_nucleo_ajudante>")
add_dependencies(tz_nucleo_qt_test tz_nucleo_ajudante)
