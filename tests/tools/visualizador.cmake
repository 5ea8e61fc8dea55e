tz_test(tz_visualizador_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Visualizador_test.cpp
  LIBS tz_visualizador tz_janela_nula)

# One check in a real X server (skipped where Xvfb or ImageMagick is missing).
add_executable(tz_visualizador_fixture ${CMAKE_CURRENT_LIST_DIR}/FixtureVisualizador.cpp)
target_link_libraries(tz_visualizador_fixture PRIVATE tz_filme)
add_test(NAME visualizador_xvfb
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/visualizador_xvfb.sh $<TARGET_FILE:visualizador>
          $<TARGET_FILE:tz_visualizador_fixture>)
set_tests_properties(visualizador_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
