# Text objects: drawn through the platform's text service (platform/ServicoTexto.h).
add_library(tz_texto STATIC ${CMAKE_CURRENT_LIST_DIR}/TzText.cpp)
target_link_libraries(tz_texto PUBLIC tz_palco)
