# The demo-disc builder and the disc checker.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui)

# What the checker needs: the table of the disc's files and the tests it runs on them.
add_library(tz_disco_verificacao STATIC
  disco/Wave.cpp
  disco/AchaArquivo.cpp
  disco/ExameArquivos.cpp
  disco/Necessidades.cpp
  disco/VerificadorDisco.cpp
)
target_include_directories(tz_disco_verificacao PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tz_disco_verificacao PUBLIC tz_sprite tz_filme tz_plataforma_nula)

# The art, the sounds and the builder that puts them on the disc.
add_library(tz_disco_arte STATIC
  disco/PaletaDisco.cpp
  disco/Quantizador.cpp
  disco/Desenho.cpp
  disco/ObjetosBrinquedos.cpp
  disco/ObjetosQuarto.cpp
  disco/VistasQuarto.cpp
  disco/Paginas.cpp
  disco/QuadrosSprite.cpp
  disco/Transicoes.cpp
  disco/Sintetizador.cpp
  disco/LeiaMe.cpp
  disco/ConstrutorDisco.cpp
)
target_link_libraries(tz_disco_arte PUBLIC tz_disco_verificacao Qt6::Gui)

add_executable(tz_construtor_disco disco/main_construtor.cpp)
target_link_libraries(tz_construtor_disco PRIVATE tz_disco_arte)

add_executable(tz_verifica_disco disco/main_verificador.cpp)
target_link_libraries(tz_verifica_disco PRIVATE tz_disco_verificacao)

# `disco` writes the demo disc beside the build; the programs join it as they are built.
set(TZ_PASTA_DISCO ${CMAKE_BINARY_DIR}/disco)
add_custom_target(disco
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:tz_construtor_disco> ${TZ_PASTA_DISCO}
  DEPENDS tz_construtor_disco
  COMMENT "Escrevendo o disco de demonstração em ${TZ_PASTA_DISCO}"
  VERBATIM)
