tz_test(tz_texto_test
  SOURCES TzText_test.cpp
  LIBS tz_texto tz_janela_nula)
