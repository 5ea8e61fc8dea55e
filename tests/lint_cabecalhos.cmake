# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the house, as a table: for each folder, the folders whose headers its files may
# include, and whether it may include the headers of Qt, SDL, FFmpeg or FluidSynth. Includes run
# one way, downwards; a new folder needs a line here before it builds into the suite. Fails on
# any include the table does not allow, on a file in a folder it does not name, and on a call
# to the operating system's files, processes or threads outside the floors that stand for it.
set(plataforma base platform platform/sound)
set(titulo ${plataforma} engine title/context)

set(pode_base base)
set(pode_engine base engine)
set(pode_platform base platform)
set(pode_platform/sound ${plataforma})
set(pode_platform/escala base platform/escala)
set(pode_platform/null ${plataforma} platform/null)
set(pode_platform/qt ${plataforma} platform/escala platform/qt)
set(pode_platform/sdl ${plataforma} platform/sdl)
set(pode_platform/ffmpeg ${plataforma} platform/ffmpeg)
set(pode_platform/fluidsynth ${plataforma} platform/fluidsynth)
set(pode_platform/cdio ${plataforma} platform/cdio)
set(pode_platform/servicos ${plataforma} platform/qt platform/sdl platform/ffmpeg
    platform/fluidsynth platform/cdio platform/servicos)
set(pode_forms ${plataforma} platform/qt forms)
set(pode_title/context ${titulo})
set(pode_title/rtf base title/rtf)
set(pode_title/screens ${titulo} title/screens)
set(pode_title/media ${titulo} title/screens title/media)
set(pode_title/shell ${titulo} title/rtf title/screens title/media title/shell platform/qt
    platform/servicos forms)
set(pode_installer ${plataforma} engine platform/qt platform/servicos forms installer)
set(pode_game ${plataforma} engine game)
set(pode_game/shell ${plataforma} engine game platform/qt platform/servicos game/shell)
set(ferramentas ${titulo} platform/null platform/qt title/screens forms)
set(pode_tools/disco ${ferramentas} title/rtf tools/disco)
set(pode_tools/formatos ${ferramentas} title/rtf tools/disco tools/formatos)
set(pode_tools/visualizador ${ferramentas} title/shell tools/visualizador)

# Where the libraries of the backends may appear.
set(externos platform/qt platform/sdl platform/ffmpeg platform/fluidsynth platform/cdio platform/servicos
    forms title/shell game/shell installer tools/disco tools/formatos tools/visualizador)
set(externo "^(Q[A-Za-z]+|Qt[A-Za-z]*/.*|SDL.*|libav[a-z]+/.*|libsw[a-z]+/.*|fluidsynth.*|cdio/.*)$")

file(GLOB_RECURSE arquivos
  ${RAIZ}/base/*.h ${RAIZ}/base/*.cpp
  ${RAIZ}/engine/*.h ${RAIZ}/engine/*.cpp
  ${RAIZ}/platform/*.h ${RAIZ}/platform/*.cpp
  ${RAIZ}/forms/*.h ${RAIZ}/forms/*.cpp
  ${RAIZ}/title/*.h ${RAIZ}/title/*.cpp
  ${RAIZ}/tools/*.h ${RAIZ}/tools/*.cpp
  ${RAIZ}/installer/*.h ${RAIZ}/installer/*.cpp
  ${RAIZ}/game/*.h ${RAIZ}/game/*.cpp)
set(falhas "")
foreach(arquivo ${arquivos})
  file(RELATIVE_PATH rel ${RAIZ} ${arquivo})
  get_filename_component(pasta ${rel} DIRECTORY)
  if(NOT DEFINED pode_${pasta})
    list(APPEND falhas "${rel}: a pasta ${pasta} não está na tabela")
    continue()
  endif()
  list(FIND externos ${pasta} pos)
  file(STRINGS ${arquivo} linhas REGEX "^[ \t]*#[ \t]*include")
  foreach(linha ${linhas})
    if(linha MATCHES "include[ \t]*\"([^\"]+)\"")
      set(incluido ${CMAKE_MATCH_1})
      if(NOT incluido MATCHES "/")
        set(incluido ${pasta}/${incluido})
      endif()
      get_filename_component(destino ${incluido} DIRECTORY)
      list(FIND pode_${pasta} "${destino}" permitido)
      if(permitido EQUAL -1 OR NOT EXISTS ${RAIZ}/${incluido})
        list(APPEND falhas "${rel}: ${linha}")
      endif()
    elseif(linha MATCHES "include[ \t]*<([^>]+)>")
      if(CMAKE_MATCH_1 MATCHES "${externo}" AND pos EQUAL -1)
        list(APPEND falhas "${rel}: ${linha}")
      endif()
    endif()
  endforeach()
endforeach()

# The calls that reach the operating system by hand (files, processes, threads) belong to the
# floors that stand for it: the floor under everything, the platform and the tools. The engine,
# the forms and the programs reach them through those.
set(pode_sistema "^(base|platform|tools)(/|$)")
set(chamadas
  "fopen" "(^|[^A-Za-z0-9_])fopen[ \t]*\\("
  "fstream" "std::[io]?fstream"
  "::open" "(^|[^A-Za-z0-9_])::open[ \t]*\\("
  "system" "(^|[^A-Za-z0-9_.>])(std::|::)?system[ \t]*\\("
  "popen" "(^|[^A-Za-z0-9_])popen[ \t]*\\("
  "exec" "(^|[^A-Za-z0-9_])exec(l|lp|le|v|vp|vpe|ve)[ \t]*\\("
  "std::thread" "std::j?thread([^A-Za-z0-9_]|$)")
foreach(arquivo ${arquivos})
  file(RELATIVE_PATH rel ${RAIZ} ${arquivo})
  get_filename_component(pasta ${rel} DIRECTORY)
  if(pasta MATCHES "${pode_sistema}")
    continue()
  endif()
  # One list element a line: the list's own separator and brackets are taken out first (no
  # pattern needs them).
  file(READ ${arquivo} conteudo)
  string(REGEX REPLACE "[][;]" "_" conteudo "${conteudo}")
  string(REPLACE "\n" ";" linhas "${conteudo}")
  set(numero 0)
  foreach(linha IN LISTS linhas)
    math(EXPR numero "${numero} + 1")
    # What a comment or a string says is no call.
    string(REGEX REPLACE "//.*$" "" codigo "${linha}")
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" codigo "${codigo}")
    set(i 0)
    list(LENGTH chamadas total)
    while(i LESS total)
      list(GET chamadas ${i} nome)
      math(EXPR j "${i} + 1")
      list(GET chamadas ${j} padrao)
      if(codigo MATCHES "${padrao}")
        list(APPEND falhas "${rel}:${numero}: ${nome} fora dos andares do sistema")
      endif()
      math(EXPR i "${i} + 2")
    endwhile()
  endforeach()
endforeach()

if(falhas)
  list(JOIN falhas "\n  " texto)
  message(FATAL_ERROR "Fora da tabela dos andares:\n  ${texto}")
endif()
message(STATUS "lint_cabecalhos: todas as inclusões descem pela tabela, e só os andares do sistema o chamam")
