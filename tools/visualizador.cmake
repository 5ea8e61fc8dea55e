# The viewer: a picture, a sprite file or a movie on the program's own stage and host window.
add_library(tz_visualizador STATIC
  ${CMAKE_CURRENT_LIST_DIR}/visualizador/Visualizador.cpp
  ${CMAKE_CURRENT_LIST_DIR}/visualizador/MarcasQuadro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/visualizador/QuadroFilme.cpp
)
target_include_directories(tz_visualizador PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tz_visualizador PUBLIC tz_sprite tz_filme tz_texto)

add_executable(visualizador ${CMAKE_CURRENT_LIST_DIR}/visualizador/main.cpp)
target_link_libraries(visualizador PRIVATE tz_visualizador tz_janela_qt tz_nucleo_qt tz_mensagem)
