# Messages, clock, settings and system services on Qt.
add_library(tz_nucleo_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FilaMensagensQt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RelogioQt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistroQt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SistemaQt.cpp
)
target_link_libraries(tz_nucleo_qt PUBLIC tz_nucleo Qt6::Core Qt6::Gui Qt6::Network)
