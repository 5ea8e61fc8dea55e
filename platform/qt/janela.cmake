# The stage host window, its pointers and hint window, and text output, on Qt Widgets.
add_library(tz_janela_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CursoresQt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FonteQt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JanelaDica.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JanelaPalco.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServicoTextoQt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TeclasQt.cpp
)
target_link_libraries(tz_janela_qt PUBLIC tz_janela tz_palco Qt6::Widgets)
