# Null backends of the window side: pointer, keyboard, text and dialogs.
add_library(tz_janela_nula STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CursorNulo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServicoTextoNulo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogosNulos.cpp
)
target_link_libraries(tz_janela_nula PUBLIC tz_janela tz_plataforma_nula)
