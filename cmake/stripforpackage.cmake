# Run by CPack on its staging folder before it packs: strips the launcher and the program of their
# symbols and of the .comment and .note sections.
file(GLOB programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/libexec/tovanel/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_TOVANEL_STRIP} --strip-unneeded --remove-section=.comment
        --remove-section=.note ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
