tz_test(tz_mixer_form_test
  SOURCES f_Mixer_test.cpp
  LIBS tz_mixer_form tz_som_nulo Qt6::Test)
