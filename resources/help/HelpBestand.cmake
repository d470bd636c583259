# The help topics file: the build encodes the topic sources of this folder into
# "StootwerkHelp.hlp" beside the executable, where the program looks for its own data.
file(GLOB SW_HELP_TOPICS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/[0-9][0-9]_*.txt)
list(SORT SW_HELP_TOPICS)
set(SW_HELP_FILE ${CMAKE_CURRENT_BINARY_DIR}/StootwerkHelp.hlp)

add_executable(maak_helpbestand ${CMAKE_CURRENT_LIST_DIR}/maak_helpbestand.cpp)
target_link_libraries(maak_helpbestand PRIVATE swcore)

add_custom_command(OUTPUT ${SW_HELP_FILE}
  COMMAND maak_helpbestand ${SW_HELP_FILE} ${SW_HELP_TOPICS}
  DEPENDS maak_helpbestand ${SW_HELP_TOPICS}
  COMMENT "Helpbestand maken"
  VERBATIM)
add_custom_target(swhelp ALL DEPENDS ${SW_HELP_FILE})
