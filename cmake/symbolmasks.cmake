# tovanel_symbol_masks(target resource svg...): compiles into the target's resources each SVG
# symbol drawn ahead at every side the program may ask for (views/paint/symbolmask.h), under
# :/symbol-masks at the SVG's own path below resources/. Uncompressed, so the program reads a
# side in place.
function(tovanel_symbol_masks target resource)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/symbol-masks)
    set(blobs)
    foreach(svg IN LISTS ARGN)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/resources ${svg})
        set(blob ${folder}/${relative})
        get_filename_component(blobFolder ${blob} DIRECTORY)
        add_custom_command(OUTPUT ${blob}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${blobFolder}
            COMMAND tovanel_symbol_masks ${svg} ${blob}
            DEPENDS tovanel_symbol_masks ${svg}
            COMMENT "Drawing ${relative} ahead" VERBATIM)
        list(APPEND blobs ${blob})
    endforeach()
    qt_add_resources(${target} ${resource} PREFIX /symbol-masks BASE ${folder} FILES ${blobs}
        OPTIONS -no-compress)
endfunction()
