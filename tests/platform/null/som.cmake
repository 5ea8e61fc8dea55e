tz_test(tz_som_nulo_test
  SOURCES LeitorMidi_test.cpp SomNulo_test.cpp TMediaPlayer_test.cpp TzWaveCenter_test.cpp
  LIBS tz_som_nulo)
