# The context, the settings and their dialog, the main window; one run of the real program.
tz_test(tz_principal_test
  SOURCES
    ${TZ_PRINCIPAL_QT}
    ${CMAKE_CURRENT_LIST_DIR}/AmbienteTitulo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Preferencias_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormPrincipal_test.cpp
  LIBS tz_principal tz_principal_qt tz_telas tz_nucleo_qt tz_nucleo_nulo tz_janela_nula
       tz_som_nulo tz_plataforma_nula Qt6::Test)

if(TARGET Tiraluz1 AND TARGET tz_construtor_disco)
  add_executable(tz_roteiro_x ${CMAKE_CURRENT_LIST_DIR}/RoteiroX.cpp)
  target_link_libraries(tz_roteiro_x PRIVATE xcb)
  tz_test(tz_programa_real_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramaReal_test.cpp
    LIBS tz_nucleo_qt Qt6::Core)
  target_compile_definitions(tz_programa_real_test PRIVATE
    TZ_TIRALUZ1="$<TARGET_FILE:Tiraluz1>"
    TZ_CONSTRUTOR_DISCO="$<TARGET_FILE:tz_construtor_disco>"
    TZ_ROTEIRO_X="$<TARGET_FILE:tz_roteiro_x>")
  add_dependencies(tz_programa_real_test Tiraluz1 tz_construtor_disco tz_roteiro_x)
endif()

# The main window with the title's own screens on the demo disc.
if(TARGET tz_fabrica_telas AND TARGET tz_disco_arte)
  tz_test(tz_principal_telas_test
    SOURCES
      ${TZ_PRINCIPAL_QT}
      ${CMAKE_CURRENT_LIST_DIR}/AmbienteTitulo.cpp
      ${CMAKE_CURRENT_LIST_DIR}/PrincipalTelas_test.cpp
      ${PROJECT_SOURCE_DIR}/title/shell/FabricaPadrao.cpp
    LIBS tz_principal tz_fabrica_telas tz_disco_arte tz_nucleo_qt tz_nucleo_nulo tz_janela_nula
         tz_som_nulo tz_plataforma_nula Qt6::Widgets)
endif()
