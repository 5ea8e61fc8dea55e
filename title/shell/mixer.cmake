# The volume window (Qt Widgets).
add_library(tz_mixer_form STATIC
  ${CMAKE_CURRENT_LIST_DIR}/f_Mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MedidorNivel.cpp
)
target_link_libraries(tz_mixer_form PUBLIC tz_som Qt6::Widgets)
target_include_directories(tz_mixer_form PUBLIC ${PROJECT_SOURCE_DIR})
