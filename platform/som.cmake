# The sound pieces of the platform layer that are plain C++: the notification queue, the media
# player and its driver interface, the wave and MIDI file readers, the game's memory sounds.
add_library(tz_som STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FilaAvisos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeitorMidi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeitorRiff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TMediaPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TzWaveCenter.cpp
)
target_link_libraries(tz_som PUBLIC tz_plataforma)
