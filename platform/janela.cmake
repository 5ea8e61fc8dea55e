# The pure pieces of the window side: which pointer shows, the drawn pointers.
add_library(tz_janela STATIC
  ${CMAKE_CURRENT_LIST_DIR}/EstadoCursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FiguraCursor.cpp
)
target_link_libraries(tz_janela PUBLIC tz_plataforma)
