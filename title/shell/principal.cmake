# The context and the settings, the main window's logic, their Qt forms and the title program.
add_library(tz_info STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Preferencias.cpp
)
target_include_directories(tz_info PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tz_info PUBLIC tz_palco tz_som tz_nucleo)

add_library(tz_principal STATIC ${CMAKE_CURRENT_LIST_DIR}/FormPrincipal.cpp)
target_link_libraries(tz_principal PUBLIC tz_info)

# The Qt forms: preferences, the folder browser, the volume window as the main window uses it.
add_library(tz_principal_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FormPreferencias.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogoProcurar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JanelaVolumeQt.cpp
)
target_link_libraries(tz_principal_qt PUBLIC tz_info tz_mixer_form Qt6::Widgets)

# The title program. It is written into the demo disc's folder, where it runs from.
add_executable(Tiraluz1
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FabricaPadrao.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProvedorDriversTitulo.cpp
)
target_link_libraries(Tiraluz1 PRIVATE tz_principal tz_principal_qt tz_fabrica_telas tz_mensagem
  tz_nucleo_qt tz_janela_qt tz_som_sdl tz_som_fluidsynth)
set_target_properties(Tiraluz1 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/disco)
