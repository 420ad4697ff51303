# The two report templates ship next to the program. Their parts are kept unpacked in templates/: the parts that
# both share in templates/common, each template's own parts (its main text) in templates/<name>. The build packs
# each into <name>.dotx in the runtime folder, beside the program and the test programs.
file(GLOB_RECURSE common_parts RELATIVE ${PROJECT_SOURCE_DIR}/templates/common CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/templates/common/*)
set(template_files)
foreach(name ReportDorvantSP266 ReportDorvantSP35)
  file(GLOB_RECURSE own_parts RELATIVE ${PROJECT_SOURCE_DIR}/templates/${name} CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/templates/${name}/*)
  set(parts ${common_parts} ${own_parts})
  list(REMOVE_DUPLICATES parts)
  list(SORT parts)
  # The content types lead the package, as word processors write it.
  list(REMOVE_ITEM parts "[Content_Types].xml")
  list(PREPEND parts "[Content_Types].xml")
  set(sources ${common_parts})
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/templates/common/)
  list(TRANSFORM own_parts PREPEND ${PROJECT_SOURCE_DIR}/templates/${name}/ OUTPUT_VARIABLE own_sources)
  list(APPEND sources ${own_sources})
  set(stage ${PROJECT_BINARY_DIR}/templates/${name})
  set(output ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.dotx)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/templates/common ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/templates/${name} ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${output} --format=zip -- ${parts}
    DEPENDS ${sources}
    COMMENT "Packing the report template ${name}.dotx"
    VERBATIM)
  list(APPEND template_files ${output})
endforeach()
add_custom_target(dorvant_report_templates ALL DEPENDS ${template_files})
# Everything that links the calculation library (the program, the test programs) finds the templates beside it.
add_dependencies(dorvant_core dorvant_report_templates)
