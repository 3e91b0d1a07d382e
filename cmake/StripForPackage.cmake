# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the files it is about to package: strips the programs
# as Debian's dh_strip does, symbols and the compiler's .comment and .note sections with them.
# CPack's own CPACK_STRIP_FILES keeps .comment, which lintian reports as unneeded.
find_program(strip_program NAMES strip REQUIRED)
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${strip_program}" --remove-section=.comment --remove-section=.note
                          "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
