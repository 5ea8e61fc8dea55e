# The format tool: sub-commands to look into, unpack and pack the disc's formats.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui)

add_library(tz_formatos_nucleo STATIC
  formatos/DescricaoSprite.cpp
  formatos/ImagemIndexada.cpp
  formatos/FolhaContato.cpp
  formatos/Comandos.cpp
)
target_link_libraries(tz_formatos_nucleo PUBLIC tz_disco_arte Qt6::Gui)

add_executable(tz_formatos formatos/main_formatos.cpp)
target_link_libraries(tz_formatos PRIVATE tz_formatos_nucleo)
