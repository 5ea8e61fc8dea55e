# The message box and the dialog service that opens it.
add_library(tz_mensagem STATIC
  ${CMAKE_CURRENT_LIST_DIR}/f_Mensagem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogosQt.cpp
)
target_include_directories(tz_mensagem PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tz_mensagem PUBLIC tz_janela_qt tz_plataforma Qt6::Widgets)
